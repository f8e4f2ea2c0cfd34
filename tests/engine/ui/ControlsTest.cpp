/*
 * Drives toggles, sliders, input fields, drop downs and scrolling lists with fed touches, keys and
 * wheel turns, and checks their values, faces and reported changes. Each test builds its control
 * from JSON under the fixture's canvas, feeds Input and runs frames, in which the control reacts;
 * setters such as SetValue are checked without a frame. The tapped pixels and expected areas
 * follow from the boxes, so whoever changes a box must work them out again.
 */
#include "InterfaceTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {

class ControlsTest : public InterfaceTest {
protected:
    /// A view 200 high at the bottom left of the screen, over a column that hangs from its top.
    Handle<ScrollView> AddList(int rowsOf100) {
        const ObjectHandle view = Add(canvas, "view", Box(0, 0, 300, 200) + R"(, "Image": {}, "Mask": {})");
        // The pivot at the top makes the fitted column grow downwards, so row 0 touches the view's
        // upper edge. Twelve rows make it 1200 high, which leaves 1000 to scroll.
        const ObjectHandle rows = Add(view, "rows", R"("Rectangle": {"anchorMin": [0, 1], "pivot": [0.5, 1]},
            "LineLayout": {"vertical": true}, "ContentFitter": {"vertical": true})");
        for (int i = 0; i < rowsOf100; ++i)
            Add(rows, "row", Box(0, 0, 300, 100) + R"(, "Image": {}, "Button": {})")
                ->GetComponent<Button>()
                ->onClick.Add([this, i] { clickedRows.push_back(i); });
        const Handle<ScrollView> list = view->AddComponent<ScrollView>();
        list->content = Rectangle::On(*rows);
        // Lets the layout and the fitter size the column before a test touches it.
        engine.RunFrames();
        return list;
    }

    // The text and the keys are taken in the same frame, and the keys act on the text just typed.
    void Type(std::string_view text, std::initializer_list<Key> keys = {}) {
        Input::FeedText(text);
        for (const Key key : keys)
            Input::FeedKey(key);
        engine.RunFrames();
    }

    std::vector<int> clickedRows;
};

TEST_F(ControlsTest, AToggleSwapsItsFacesAndReportsChangesOnly) {
    const ObjectHandle object = Spawn(R"({"components": {"Image": {}, "Toggle": {"whenOn": "on", "whenOff": "off"}},
        "children": [{"name": "on"}, {"name": "off"}]})",
                                      canvas);
    const Handle<Toggle> toggle = object->GetComponent<Toggle>();
    std::vector<bool> reports;
    toggle->onValueChanged.Add([&](bool isOn) { reports.push_back(isOn); });
    EXPECT_FALSE(object->Find("on")->IsActive());
    Tap({50, 50});
    // The tap has already switched it on, so this adds no report.
    toggle->SetOn(true);
    EXPECT_TRUE(object->Find("on")->IsActive() && !object->Find("off")->IsActive());
    // The second argument keeps the change silent, which is why the list still holds one entry.
    toggle->SetOn(false, false);
    EXPECT_EQ(reports, std::vector{true});
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    const Handle<Slider> slider =
        Add(canvas, "slider", Box(100, 0, 200, 50) + R"(, "Image": {}, "Slider": {"fill": "."})")
            ->GetComponent<Slider>();
    slider->knob = Rectangle::On(*Add(slider->Object(), "knob", R"("Rectangle": {"size": [20, 0]})"));
    // The slider spans 100 to 300, so 150 is (150 - 100) / 200 = 0.25, and the knob, 20 wide,
    // centres on that pixel.
    Tap({150, 25});
    EXPECT_FLOAT_EQ(slider->fill->fillAmount, 0.25f);
    EXPECT_THAT(slider->knob->ScreenArea(), IsArea(140, 0, 160, 50));
    // The finger ends beyond the right edge and far above the slider, which still follows it but
    // stops at 1.
    Drag({150, 25}, {500, 400});
    EXPECT_EQ(slider->Value(), 1);
    slider->SetValue(NAN);
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(ControlsTest, AnInputFieldEditsByCharactersWhileItHasTheKeyboard) {
    const ObjectHandle object =
        Add(canvas, "field", Box(0, 0, 300, 60) + R"(, "Image": {}, "InputField": {"characterLimit": 5})");
    const Handle<InputField> field = object->GetComponent<InputField>();
    field->label = Add(object, "label", R"("Text": {})")->GetComponent<Text>();
    std::string submitted;
    field->onSubmit.Add([&](const std::string& value) { submitted = value; });

    // Nothing has the keyboard yet. Were this kept, it would use up the limit of five characters.
    Type("ignored");
    Tap({10, 10});
    // The line break is dropped and the limit cuts the rest to "고양이<b". Two steps left put the
    // cursor behind "이", which Backspace removes.
    Type("고양\n이<b>abc", {Key::Left, Key::Left, Key::Backspace});
    // Four characters leave room for "x" alone, at the cursor. At the start Backspace finds
    // nothing to remove, and Delete takes "고".
    Type("xyz", {Key::Home, Key::Backspace, Key::Delete});
    EXPECT_EQ(field->Value(), "양x<b");
    field->masked = true;
    Type("", {Key::Enter});
    EXPECT_EQ(field->label->text, "●●●●");
    EXPECT_EQ(submitted, "양x<b");

    Tap({10, 10});
    Tap({400, 400});
    // Four of five characters are in use, so it is the lost keyboard and not the limit that keeps
    // this out.
    Type("!");
    EXPECT_EQ(field->Value(), "양x<b");
}

TEST_F(ControlsTest, ADropDownListsItsOptionsAndReportsTheOneTapped) {
    const ObjectHandle object = Spawn(R"({"components": {)" + Box(0, 500, 200, 50) + R"(, "Image": {}, "DropDown":
            {"options": ["a", "b", "c"], "caption": "caption", "list": "list", "item": "item"}},
        "children": [{"name": "caption", "components": {"Text": {}}},
            {"name": "list", "active": false, "components": {)" +
                                          Box(0, -300, 200, 300) + R"(, "LineLayout": {"vertical": true}},
             "children": [{"name": "item", "active": false, "components": {)" +
                                          Box(0, 0, 200, 50) + R"(, "Image": {}, "Button": {}},
                           "children": [{"components": {"Text": {}}}]}]}]})",
                                      canvas);
    const Handle<DropDown> dropDown = object->GetComponent<DropDown>();
    std::vector<int> reports;
    dropDown->onValueChanged.Add([&](int value) { reports.push_back(value); });
    Tap({50, 520});
    // The list hangs from 500 down to 200 in rows of 50, so 380 lies in the third, 350 to 400.
    Tap({50, 380});
    EXPECT_EQ(dropDown->caption->text, "c");
    EXPECT_FALSE(dropDown->list->IsActive());
    // What remains is the hidden template; the rows made for the options are gone.
    EXPECT_EQ(dropDown->list->ChildCount(), 1);
    // 99 is held to the last option, 2, which is already chosen and so not reported. -1 is a value
    // of its own.
    for (const int value : {99, -1, 0})
        dropDown->SetValue(value);
    EXPECT_EQ(reports, (std::vector{2, -1, 0}));
}

TEST_F(ControlsTest, DraggingAListScrollsItInsteadOfClickingAndThenGlides) {
    const Handle<ScrollView> list = AddList(12);
    // Three pixels are too few to scroll, so this still clicks row 0.
    Drag({50, 150}, {50, 153});
    Lift();
    // 100 of the 1000 pixels to scroll take the position from 1 at the top to 0.9.
    Drag({50, 20}, {50, 120});
    EXPECT_FLOAT_EQ(list->NormalizedPosition().y, 0.9f);
    Lift();
    engine.RunFor(3);
    EXPECT_LT(list->NormalizedPosition().y, 0.8f);

    // The NaN across must not spoil the 0 downwards, which brings row 11 under the next tap.
    list->SetNormalizedPosition({NAN, 0});
    Tap({50, 50});
    Input::FeedWheel(100);
    engine.RunFrames();
    EXPECT_EQ(list->NormalizedPosition().y, 1);
    EXPECT_EQ(clickedRows, (std::vector{0, 11}));
}

TEST_F(ControlsTest, AListSpringsBackFromBeyondItsEndAndThenFallsSilent) {
    const Handle<ScrollView> list = AddList(4);
    std::vector<float> reports;
    list->onValueChanged.Add([&](Vec2 position) { reports.push_back(position.y); });
    // Four rows leave 200 to scroll, so the finger's 790 pixels would reach 1 - 790 / 200 = -2.95
    // if the list did not resist.
    Drag({50, 10}, {50, 800});
    EXPECT_THAT(reports.back(), testing::AllOf(testing::Lt(0), testing::Gt(-1)));
    Lift();
    engine.RunFor(2);
    EXPECT_EQ(reports.back(), 0);
    // At rest the list must stop reporting, even though frames go on.
    reports.clear();
    engine.RunFor(1);
    EXPECT_THAT(reports, testing::IsEmpty());
}

TEST_F(ControlsTest, ContentSmallerThanItsViewRestsAtTheTop) {
    const Handle<ScrollView> list = AddList(1);
    list->SetNormalizedPosition({0, 0});
    // A single row of 100 has nothing to scroll in a view of 200, so neither the setter nor the
    // drag may leave it displaced.
    Drag({50, 150}, {50, 20});
    Lift();
    engine.RunFor(2);
    EXPECT_THAT(list->content->ScreenArea(), IsArea(0, 100, 300, 200));
}

} // namespace engine
