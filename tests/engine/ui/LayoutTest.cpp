/*
 * Checks where rectangles end up on the screen: under scaled and camera canvases, after moves and
 * changes of parent, and inside lines, grids and fitted columns. A test adds objects, usually runs
 * a frame or two for the layout to settle, and compares pixel areas; a few ask without a frame, to
 * show that the answer does not depend on one. Most expected numbers are sums of box, padding,
 * spacing and canvas scale, and the comments below show how they come about.
 */
#include "InterfaceTest.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/Text.h"

namespace engine {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, AScaledCanvasKeepsAnchoredThingsAtItsEdgesWhenTheScreenChanges) {
    const ObjectHandle scaled = Add({}, "scaled", R"("Canvas": {}, "CanvasScaler": {})");
    const ObjectHandle safe = Add(scaled, "safe", R"("SafeArea": {})");
    const ObjectHandle bar = Add(safe, "bar", R"("Rectangle":
        {"anchorMin": [0, 1], "pivot": [0.5, 1], "position": [0, -20], "size": [-80, 100]})");
    // The canvas is 1080 units wide on 540 pixels, a scale of 0.5. The bar is 1080 - 80 = 1000
    // units or 500 pixels wide, and its top lies 20 units or 10 pixels below 960.
    EXPECT_THAT(PixelsOf(bar), IsArea(20, 900, 520, 950));

    Screen::size = {1080, 2340};
    // The last inset is the one at the top. The scale is now 1, so the bar's top is 2340 - 90 - 20
    // = 2230.
    Screen::safeInsets = {0, 0, 0, 90};
    engine.RunFrames();
    EXPECT_THAT(PixelsOf(bar), IsArea(40, 2130, 1040, 2230));
    // The insets are global state that outlives this test's objects.
    Screen::safeInsets = {};
}

TEST_F(LayoutTest, SizesAreKnownBelowACanvasThatHasNeverBeenActive) {
    const ObjectHandle idle =
        Spawn(R"({"active": false, "components": {"Rectangle": {}, "Canvas": {}, "CanvasScaler": {}}})");
    // No frame has run and the canvas is inactive, yet the window must come out at 540 x 960
    // divided by the scale of 0.5.
    EXPECT_EQ(Rectangle::On(*Add(idle, "window", R"("Rectangle": {})"))->Size(), Vec2(1080, 1920));
}

TEST_F(LayoutTest, ARectangleTakesOverMovesOfItsObjectAndSoDoesItsCopy) {
    const ObjectHandle item = Add(canvas, "item", Box(10, 10, 50, 50));
    // A local position counts from the parent's pivot, here the middle of the canvas, so zero
    // means (270, 480) from the bottom left corner. The depth has no counterpart in the anchored
    // position and must survive.
    item->SetLocalPosition({0, 0, 5});
    // Copied before a frame has run, so the copy has to carry the move along as well.
    const ObjectHandle copy = Instantiate(item, canvas);
    engine.RunFrames();
    for (const ObjectHandle& moved : {item, copy}) {
        EXPECT_EQ(Rectangle::On(*moved)->AnchoredPosition(), Vec2(270, 480));
        EXPECT_EQ(moved->LocalPosition(), Vec3(0, 0, 5));
    }

    // Without a second argument the object keeps its place on the screen, although its new parent
    // starts at (100, 200).
    item->SetParent(Add(canvas, "other", Box(100, 200, 300, 300)));
    engine.RunFrames();
    EXPECT_THAT(PixelsOf(item), IsArea(270, 480, 320, 530));
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndPassesOverHiddenAndFloatingChildren) {
    const ObjectHandle row = Add(canvas, "row", Box(0, 0, 400, 100) + R"(, "LineLayout":
        {"spacing": 10, "alignment": "Left", "padding": {"left": 20, "right": 30, "top": 10}})");
    const ObjectHandle fixed = Add(row, "fixed", Box(0, 0, 100, 40));
    Add(row, "hidden", Box(0, 0, 100, 40))->SetActive(false);
    const ObjectHandle floating = Add(row, "floating", R"("Rectangle": {"ignoreLayout": true})");
    const ObjectHandle stretching = Add(row, "stretching", R"("Rectangle": {})");
    engine.RunFrames(2);
    // The padding leaves 20 to 370 across and 0 to 90 upwards. The fixed child is centred in that
    // height: 45 - 20 = 25.
    EXPECT_THAT(PixelsOf(fixed), IsArea(20, 25, 120, 65));
    // It gets 350 - 100 - 10 = 240, as the hidden child takes neither width nor spacing.
    EXPECT_THAT(PixelsOf(stretching), IsArea(130, 0, 370, 90));
    EXPECT_THAT(PixelsOf(floating), IsArea(0, 0, 400, 100));
}

TEST_F(LayoutTest, ASettledSubtreeFollowsWhatChangesAroundAndWithinIt) {
    const ObjectHandle row = Add(canvas, "row", Box(0, 0, 400, 100) + R"(, "LineLayout": {"alignment": "Left"})");
    const ObjectHandle sibling = Add(row, "sibling", Box(0, 0, 100, 40));
    sibling->SetActive(false);
    // Two plain rectangles lie between the row and the object that is checked, so a change in the
    // row has to pass through both.
    const ObjectHandle inner = Add(Add(Add(row, "stretching", R"("Rectangle": {})"), "middle", R"("Rectangle": {})"),
                                   "inner", Box(0, 0, 50, 50));
    const ObjectHandle stack = Add(Add(canvas, "panel", Box(0, 200, 300, 300)), "stack",
                                   R"("Rectangle": {}, "LineLayout": {"vertical": true})");
    // While the layout is off, the child keeps the place its own box gives it, at the bottom of
    // the panel.
    stack->GetComponent<LineLayout>()->SetEnabled(false);
    const ObjectHandle top = Add(stack, "top", Box(0, 0, 300, 50));
    const ObjectHandle shelf = Add(canvas, "shelf", Box(400, 400, 100, 100));
    const ObjectHandle item = Add(canvas, "item", Box(10, 10, 50, 50));
    const ObjectHandle card = Add(Add(canvas, "frame", Box(300, 0, 200, 100)), "card", Box(0, 0, 100, 50));
    const ObjectHandle note =
        Add(card, "note", R"("Rectangle": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
        "size": [20, 10]})");
    note->SetActive(false);
    // Everything has to be at rest first, so that the single frame further down must notice the
    // changes by itself.
    engine.RunFrames(2);
    EXPECT_THAT(PixelsOf(inner), IsArea(0, 0, 50, 50));
    EXPECT_THAT(PixelsOf(top), IsArea(0, 200, 300, 250));

    // A sibling that shows up, a layout that is switched on deep inside, a child that moves in, and one that is
    // shown after its parent grew.
    sibling->SetActive(true);
    stack->GetComponent<LineLayout>()->SetEnabled(true);
    // With false the item keeps its offset of (10, 10) and so jumps along with its new parent, to
    // (410, 410).
    item->SetParent(shelf, false);
    Rectangle::On(*card)->SetSizeDelta({100, 80});
    note->SetActive(true);
    engine.RunFrames();
    EXPECT_THAT(PixelsOf(inner), IsArea(100, 0, 150, 50));
    EXPECT_THAT(PixelsOf(top), IsArea(0, 450, 300, 500));
    EXPECT_THAT(PixelsOf(item), IsArea(410, 410, 460, 460));
    // The card now ends at 80 and the note hangs from its upper left corner, 10 high. A size
    // remembered from before would put it at 40 to 50.
    EXPECT_THAT(PixelsOf(note), IsArea(300, 70, 320, 80));
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsWrappedTextInOneRebuild) {
    const ObjectHandle column = Add(canvas, "column", Box(0, 0, 200, 0) + R"(,
        "LineLayout": {"vertical": true, "spacing": 6}, "ContentFitter": {"vertical": true})");
    const ObjectHandle text = Add(column, "text", R"("Text": {"fontSize": 20}, "ContentFitter": {"vertical": true})");
    Add(column, "below", Box(0, 0, 50, 30));
    text->GetComponent<Text>()->text = "The cats climb the tower floor by floor";
    // One pass has to settle the width first, then wrap the text to it, then add up the heights;
    // no later frame corrects the result.
    Rectangle::On(*column)->RebuildLayout();
    // The text wraps into two lines of 24. The column's pivot is at the bottom, so it grows
    // upwards from 0.
    EXPECT_THAT(PixelsOf(column), IsArea(0, 0, 200, 2 * 24 + 6 + 30));
    EXPECT_THAT(PixelsOf(text), IsArea(0, 36, 200, 84));
}

TEST_F(LayoutTest, GridsFillFromTheirCornerAlongTheirAxis) {
    // Cells are 100 wide and 10 apart, so three fit across 350 and two into 300. The five cells
    // then form a block of 320 x 210, which lies at the upper left unless aligned otherwise.
    const std::pair<std::string, Vec2> fourthCellByFields[] = {
        {R"("constraint": "Flexible")", {0, 90}},
        {R"("constraint": "FixedColumnCount", "constraintCount": 2)", {110, 90}},
        {R"("constraint": "FixedRowCount", "constraintCount": 1)", {330, 200}},
        {R"("startCorner": "LowerRight")", {220, 200}},
        {R"("startAxis": "Vertical")", {110, 90}},
        {R"("alignment": "BottomRight")", {30, 0}},
        {R"("centreLastLine": true)", {55, 90}},
        {R"("centreLastLine": true, "startCorner": "LowerRight")", {165, 200}}};
    // The fourth cell tells the variants apart, as it opens the second line when there are three
    // columns. A centred last line of two cells is 210 wide and so starts at (320 - 210) / 2 = 55;
    // filled from the right, its first cell is at 55 + 110 = 165.
    for (const auto& [fields, corner] : fourthCellByFields) {
        const ObjectHandle grid =
            Add(canvas, "grid", Box(0, 0, 350, 300) + R"(, "GridLayout": {"spacing": 10, )" + fields + "}");
        for (int i = 0; i < 5; ++i)
            Add(grid, "cell", R"("Rectangle": {})");
        engine.RunFrames();
        EXPECT_THAT(PixelsOf(grid->Child(3)), IsArea(corner.x, corner.y, corner.x + 100, corner.y + 100)) << fields;
    }
}

TEST_F(LayoutTest, ACameraCanvasFillsTheViewAndIsTouchedThroughItsCamera) {
    // The camera is moved and turned so that a canvas that failed to follow it would show up in
    // the wrong place.
    const ObjectHandle eye = Spawn(R"({"position": [3, 8, -4], "rotation": [40, 25, 0], "components": {"Camera": {}},
        "children": [{"components": {"Canvas": {"mode": "Camera", "camera": ".."}, "CanvasScaler": {}, "Raycaster": {}}}]})");
    const ObjectHandle picture = Add(eye->Child(0), "picture", Box(200, 400, 100, 100) + R"(, "Image": {})");
    engine.RunFrames();
    EXPECT_THAT(PixelsOf(picture), IsArea(100, 200, 150, 250));
    // The picture ends at 150, so these two pixels lie just inside and just outside its right
    // edge.
    EXPECT_EQ(TopmostNameAt({148, 202}), "picture");
    EXPECT_EQ(TopmostNameAt({152, 202}), "");

    // An overlay canvas lies in front of a camera canvas, for touches too.
    Add(canvas, "overlay", R"("Image": {})");
    EXPECT_EQ(TopmostNameAt({148, 202}), "overlay");
}

} // namespace engine
