/*
 * Checks which object a touch reaches and what it then hears. Two kinds of question are asked:
 * Interface::Raycast is called directly to see what lies under a pixel, and fed touches go through
 * the event system to buttons and handlers, which write down what happened. Those records are
 * strings in order of arrival, so a comparison covers missing, extra and swapped events alike.
 * Objects added later lie above earlier ones unless a sort order says otherwise.
 */
#include "InterfaceTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Raycaster.h"

namespace engine {

struct PointerLog final : Component, PressHandler, DragHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    // Keeps just the position, as the number of moves depends on how many steps Drag makes.
    void OnDrag(const PointerEvent& event) override { position = event.position; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }

    std::string heard;
    Vec2 position;
};

class PointerTest : public InterfaceTest {
protected:
    ObjectHandle AddButton(ObjectHandle parent, const std::string& name, const std::string& box) {
        const ObjectHandle button = Add(parent, name, box + R"(, "Image": {}, "Button": {})");
        // The name is captured by value because the listener outlives the parameter. Each click
        // adds the name and a space, so the expected strings end in one.
        button->GetComponent<Button>()->onClick.Add([this, name] { clicks += name + ' '; });
        return button;
    }

    std::string clicks;
};

TEST_F(PointerTest, TheTopmostCatcherWinsHoweverTransparent) {
    Add(canvas, "back", R"("Image": {})");
    Add(canvas, "clear", Box(0, 0, 100, 100) + R"(, "Image": {"color": "#00000000"})");
    Add(canvas, "decoration", R"("Image": {"raycastTarget": false})");
    // The masked image reaches 300 but is cut at 250, for touches as well: 240 hits it and 260
    // falls through to the back.
    Add(Add(canvas, "mask", Box(200, 0, 50, 50) + R"(, "Mask": {})"), "masked",
        Box(0, 0, 100, 100) + R"(, "Image": {})");
    Add(canvas, "ghost", R"("Image": {}, "CanvasGroup": {"blocksRaycasts": false})");
    // It turns about its lower left corner, so it now covers 380 to 400 across and 400 to 500
    // upwards. Its old place at (490, 410) is free.
    Add(canvas, "turned", Box(400, 400, 100, 20) + R"(, "Image": {})")->SetLocalRotation(Euler(0, 0, 90));
    // This would cover the whole canvas and lie on top, but at scale zero it has no area to be
    // hit.
    Add(canvas, "shrunk", R"("Image": {})")->SetLocalScale(kZero);

    const std::pair<Vec2, std::string> expected[] = {{{50, 50}, "clear"},    {{240, 40}, "masked"}, {{260, 40}, "back"},
                                                     {{390, 490}, "turned"}, {{490, 410}, "back"},  {{600, 10}, ""}};
    for (const auto& [pixel, name] : expected)
        EXPECT_EQ(TopmostNameAt(pixel), name) << pixel.x << ", " << pixel.y;
}

TEST_F(PointerTest, SortOrderDecidesBetweenCanvasesNestedOrNot) {
    // Added before "plain" and thus beneath it, were it not for its own sort order of 9, which
    // also beats the separate canvas with 5.
    Add(canvas, "lifted", Box(0, 0, 50, 50) + R"(, "Image": {}, "Canvas": {"overrideSorting": true, "sortOrder": 9})");
    Add(canvas, "plain", R"("Image": {})");
    Add(Add({}, "upper", R"("Canvas": {"sortOrder": 5}, "Raycaster": {})"), "above",
        Box(0, 0, 99, 99) + R"(, "Image": {})");
    Add(Add({}, "lower", R"("Canvas": {"sortOrder": -5}, "Raycaster": {})"), "below", R"("Image": {})");
    std::vector<std::string> names;
    for (const ObjectHandle& hit : Interface::Raycast({10, 10}))
        names.push_back(hit->name);
    // The hits come topmost first: orders 9, 5, 0 and -5.
    EXPECT_THAT(names, testing::ElementsAre("lifted", "above", "plain", "below"));
}

TEST_F(PointerTest, ANestedRaycasterStaysLiveWhileTheOuterOneIsOff) {
    const ObjectHandle allowed = AddButton(canvas, "allowed", Box(0, 0, 100, 100));
    AddButton(canvas, "locked", Box(100, 0, 100, 100));
    // Covers both buttons, but belongs to the outer raycaster and so stops catching touches once
    // that is off.
    AddButton(canvas, "cover", R"("Rectangle": {})");
    const Handle<Canvas> nested = allowed->AddComponent<Canvas>();
    const Handle<Raycaster> raycaster = allowed->AddComponent<Raycaster>();
    canvas->GetComponent<Raycaster>()->SetEnabled(false);
    Tap({50, 50});
    Tap({150, 50});
    EXPECT_EQ(clicks, "allowed ");
    // A canvas of its own must not make the button fill the screen as a root canvas does.
    EXPECT_THAT(PixelsOf(allowed), IsArea(0, 0, 100, 100));

    // Without them the button depends on the outer raycaster again, which is still off.
    DestroyNow(nested);
    DestroyNow(raycaster);
    Tap({50, 50});
    EXPECT_EQ(clicks, "allowed ");
}

TEST_F(PointerTest, ClicksBubbleToTheNearestButtonAndNoFurther) {
    const ObjectHandle backdrop = AddButton(canvas, "backdrop", R"("Rectangle": {})");
    const ObjectHandle panel = Add(backdrop, "panel", Box(0, 0, 400, 400) + R"(, "Image": {}, "ClickBlocker": {})");
    // The icon has no button, so its click goes up to "ok" and ends there instead of reaching the
    // backdrop.
    Add(AddButton(panel, "ok", Box(0, 0, 100, 100)), "icon", R"("Image": {})");
    AddButton(backdrop, "off", Box(0, 500, 100, 100))->GetComponent<Button>()->interactable = false;
    // In turn: the icon, the bare panel, the button that is off, and the open backdrop. The
    // blocker and the button that is off both swallow their click.
    for (const Vec2& pixel : {Vec2(50, 50), Vec2(300, 300), Vec2(50, 550), Vec2(500, 900)})
        Tap(pixel);
    EXPECT_EQ(clicks, "ok backdrop ");

    // The finger goes down on one button and up over another, which is a click for neither.
    Drag({50, 50}, {500, 900});
    Lift();
    EXPECT_EQ(clicks, "ok backdrop ");
}

TEST_F(PointerTest, AListenerMayDestroyItsButtonOrThrow) {
    const ObjectHandle button = AddButton(canvas, "close", Box(0, 0, 100, 100));
    button->GetComponent<Button>()->onClick.Add([button] {
        DestroyNow(button);
        // The object is gone by now, so this call fails on purpose, in the middle of the click.
        button->SetActive(false);
    });
    // Has to exist before the tap that brings the error about.
    const ExpectedLog error("SceneObject");
    Tap({50, 50});
    // Nothing is left to be hit, so the click is recorded once.
    Tap({50, 50});
    EXPECT_EQ(clicks, "close ");
}

TEST_F(PointerTest, SwitchingTheEventSystemOffEndsADragAndTakesNoMoreInput) {
    const Handle<PointerLog> pad = Add(canvas, "pad", R"("Image": {})")->AddComponent<PointerLog>();
    Drag({100, 100}, {103, 100});
    EXPECT_EQ(pad->position, Vec2(103, 100));
    events->SetEnabled(false);
    // No frame runs in between: switching off itself has to send the missing "up" and "end".
    EXPECT_EQ(pad->heard, "down begin up end ");
    Lift();
    Tap({100, 100});
    EXPECT_EQ(pad->heard, "down begin up end ");
}

} // namespace engine
