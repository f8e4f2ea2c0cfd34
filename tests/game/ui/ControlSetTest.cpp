/*
 * Checks how a panel binds the controls it declares to the objects of a tree, wires its buttons to
 * handlers and reports what is missing. SampleRow declares one text and one button, and kSampleRow
 * is the tree that it is bound to.
 */
#include "game/ui/UIPanel.h"
#include "support/game/TablesTest.h"

namespace velmora {
namespace {

struct SampleRow : UIPanel<> {
    UI_CONTROLS(code_text_name);
    UI_BUTTONS(code_btn_pick);

    SampleRow(ObjectHandle row, Action action) : UIPanel(row, {}), onPick(std::move(action)) {}

    Action onPick;
};

void SampleRow::OnClick_code_btn_pick() {
    onPick();
    // onPick may drop the last owner outside the panel, so the panel has to be kept alive until
    // this handler returns.
    code_text_name->text = "picked";
}

using ControlSetTest = TablesTest;

// Two buttons share a name and both must be wired. The texts below code_icon_hero and
// [recursive_break] are decoys that must not be bound in place of the first child.
constexpr std::string_view kSampleRow = R"({"name": "row", "children": [
    {"name": "code_text_name", "components": {"Text": {}}},
    {"name": "code_btn_pick", "components": {"Button": {}}},
    {"name": "code_btn_pick", "components": {"Button": {}}},
    {"name": "code_icon_hero", "children": [{"name": "code_text_name", "components": {"Text": {}}}]},
    {"name": "[recursive_break]", "children": [{"name": "code_text_name", "components": {"Text": {}}}]}]})";

TEST_F(ControlSetTest, BindsItsOwnControlsAndWiresEveryButtonOfAName) {
    const ObjectHandle object = Spawn(kSampleRow);
    int picks = 0;
    const SampleRow row(object, [&] { ++picks; });
    EXPECT_EQ(row.code_text_name->Object(), object->Child(0));
    object->Child(1)->GetComponent<Button>()->onClick.Invoke();
    object->Child(2)->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(picks, 2);
}

TEST_F(ControlSetTest, APanelOutlastsTheHandlerThatDropsItAndThenHearsNoMore) {
    const ObjectHandle object = Spawn(kSampleRow);
    int picks = 0;
    std::shared_ptr<SampleRow> row;
    row = std::make_shared<SampleRow>(object, [&] {
        row.reset();
        ++picks;
    });
    // The button is held separately because the first click destroys the row. The second click
    // must then reach no handler, which keeps picks at 1.
    const Handle<Button> button = row->code_btn_pick;
    button->onClick.Invoke();
    button->onClick.Invoke();
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(object->Child(0)->GetComponent<Text>()->text, "picked");
}

TEST_F(ControlSetTest, AControlThatIsAbsentOrOfAnotherKindIsAnError) {
    const ObjectHandle broken = Spawn(R"({"name": "row", "children": [{"name": "code_text_name"}]})");
    EXPECT_THAT([&] { SampleRow(broken, {}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("code_text_name")));
    // In the broken tree the text object exists without a Text component and the button does not
    // exist at all; both count as missing.
    EXPECT_THAT(SampleRow(Spawn(kSampleRow), {}).MissingControls(broken),
                testing::ElementsAre("code_text_name", "code_btn_pick"));
}

} // namespace
} // namespace velmora
