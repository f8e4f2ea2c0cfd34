/*
 * Checks the recycling lists, which keep objects only for the rows around the view, and the grid
 * that winds back and forth. ListsTest spawns a scroll view with a pool and a row template;
 * ScrollDown moves the content and runs the engine so that a list can reassign its objects. A row
 * without obj is currently not drawn, and CountingRow counts how often a row was given one.
 */
#include "game/ui/layout/ZigZagGridLayoutGroup.h"
#include "game/ui/lists/VariableFastPoolScroll.h"
#include "game/ui/lists/VariableFastPoolScrollGrid.h"
#include "game/utility/Format.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using Range = RecyclingList::Range;

struct CountingRow : VariableFastPoolScrollItem {
    using VariableFastPoolScrollItem::VariableFastPoolScrollItem;

    void OnAllocateObject(ObjectHandle object) override {
        VariableFastPoolScrollItem::OnAllocateObject(object);
        ++drawings;
    }

    int drawings = 0;
};

/// A view of 400 by 400 and a template of 100 by 100.
class ListsTest : public EngineTest {
protected:
    static std::vector<std::shared_ptr<CountingRow>> MakeRows(int count) {
        std::vector<std::shared_ptr<CountingRow>> rows;
        for (int i = 0; i < count; ++i)
            rows.push_back(std::make_shared<CountingRow>(0, i));
        return rows;
    }
    static Vec2 PlaceOf(const RecycledItem& item) { return item.obj->GetComponent<Rectangle>()->AnchoredPosition(); }
    void ScrollDown(float distance) {
        // Content hangs from the top of the view, so a positive y moves it up and brings later
        // rows into sight.
        view->content->SetAnchoredPosition({view->content->AnchoredPosition().x, distance});
        engine.RunFrames();
    }

    const ObjectHandle root = Spawn(R"({
        "components": {"Rectangle": {"anchorMax": [0, 0], "size": [400, 400]}, "ScrollView": {"content": "content"}},
        "children": [
            {"name": "content", "components": {"Rectangle": {"anchorMin": [0, 1], "pivot": [0, 1]}}},
            {"name": "pool"},
            {"name": "row", "components": {"Rectangle":
                {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "size": [100, 100]}}}]})");
    const Handle<ScrollView> view = root->GetComponent<ScrollView>();
    const ObjectHandle content = root->Find("content");
};

TEST_F(ListsTest, AColumnHandsObjectsOnWithoutRedrawingTheRowsThatStay) {
    VariableFastPoolScroll list;
    list.Init(view, content, root->Find("pool"), {root->Find("row")}, 0);
    EXPECT_EQ(list.GetTopIndex(), Range{});
    const auto rows = MakeRows(100);
    list.AddItems(rows);
    // A Range holds the first index and the number of rows: 400 units of view show four rows of
    // 100.
    EXPECT_EQ(list.GetTopIndex(), (Range{0, 4}));

    ScrollDown(150);
    // From 150 to 550 the view cuts rows 1 and 5 and shows the three between them, so five rows
    // need objects.
    EXPECT_EQ(list.GetTopIndex(), (Range{1, 5}));
    EXPECT_FALSE(rows[0]->obj);
    // Row 1 was in view before and after the scroll, so it must keep its object and not be drawn a
    // second time.
    EXPECT_EQ(rows[1]->drawings, 1);
    EXPECT_EQ(PlaceOf(*rows[5]).y, -500);

    // Far more rows pass by than the pool has objects.
    for (float distance = 250; distance < 9600; distance += 700)
        ScrollDown(distance);
    list.ScrollToCenter(0, 5050, 0);
    engine.RunFrames();
    EXPECT_EQ(list.GetTopIndex(), (Range{47, 5}));
    // However many rows have passed, the content holds only the objects of the rows in the current
    // range.
    EXPECT_EQ(content->ChildCount(), 5);

    list.Clear();
    EXPECT_EQ(content->ChildCount(), 0);
    EXPECT_TRUE(list.isContentSizeYZero());
}

TEST_F(ListsTest, MoreRowsAreAskedForOnceUntilTheyHaveCome) {
    VariableFastPoolScroll list;
    list.Init(view, content, root->Find("pool"), {root->Find("row")}, 0);
    list.AddItems(MakeRows(10));
    std::vector<Action> requests;
    // The first argument is the total number of rows to expect. The callback is stored rather than
    // run, so the test decides when the server has answered.
    list.SetOnRequestMoreToServer(25, [&](Action onAnswered) { requests.push_back(onAnswered); });
    const auto pullPastTheEnd = [&] {
        // A normalized position of 0 is the lower end, so a negative y means that the list is
        // pulled beyond it.
        list.OnValueChanged({0, -0.1f});
        return requests.size();
    };

    EXPECT_EQ(pullPastTheEnd(), 1);
    // The first request is still unanswered, so pulling again must not send another.
    EXPECT_EQ(pullPastTheEnd(), 1);
    // An answer that brings no rows still ends the wait, and the next pull asks again.
    requests.back()();
    EXPECT_EQ(pullPastTheEnd(), 2);
    requests.back()();
    list.AddItems(MakeRows(15));
    // 10 + 15 rows reach the total of 25, so nothing is left to ask for.
    EXPECT_EQ(pullPastTheEnd(), 2);
}

TEST_F(ListsTest, AGridFitsItsColumnsAndKeepsItsPlaceWhenItsCellsChange) {
    // With -1 the number of columns follows from the width: 400 less 20 of padding leaves 380,
    // where three cells take 320 and four would take 430.
    VariableFastPoolScrollGrid grid(view, content, {10, 10, 20, 30}, {10, 10}, -1);
    grid.SetElement(root->Find("row"), 2);
    auto cells = MakeRows(31);
    grid.AddItems(cells);
    // 31 cells in three columns need 11 rows with 10 gaps between them, plus 20 above and 30
    // below.
    EXPECT_EQ(grid.GetTotalHeight(), 20 + 11 * 100 + 10 * 10 + 30);
    EXPECT_EQ(grid.GetTopIndex(), (Range{0, 15}));
    // Cell 4 is in the second row and column: x is 100 + 10, and y is 20 + 100 + 10 downwards. The
    // left padding is not part of x, because the content itself is shifted by 10.
    EXPECT_EQ(PlaceOf(*cells[4]), Vec2(110, -130));

    ScrollDown(125);
    // The first row ends at 120, so scrolling by 125 frees its three cells and the range begins at
    // index 3.
    EXPECT_EQ(grid.GetTopIndex(), (Range{3, 15}));
    EXPECT_FALSE(cells[2]->obj);

    cells = MakeRows(31);
    grid.ChangeItems(cells);
    engine.RunFrames();
    EXPECT_NEAR(view->content->AnchoredPosition().y, 125, 0.01f);
    EXPECT_EQ(view->content->AnchoredPosition().x, 10);

    grid.SortItems([](const RecycledItem& a, const RecycledItem& b) { return a.index > b.index; });
    EXPECT_FALSE(cells[3]->obj);
    // In descending order 30, 29 and 28 fill the first row and 27 opens the second. Cell 3 moves
    // to position 27, far below the view, and loses its object.
    EXPECT_EQ(PlaceOf(*cells[27]), Vec2(0, -130));

    view->horizontal = true;
    EXPECT_THROW(VariableFastPoolScrollGrid(view, content, {}, {}, 1), std::runtime_error);
}

TEST_F(ListsTest, AZigZagGridWinds) {
    struct Case {
        const char* settings;
        int children;
        const char* cells;
    };
    // Each pair in cells is the column and row of one child, in child order. Seven children in
    // three columns run right along the first row, back along the second and begin the third
    // beneath where the second ended.
    for (const Case& c : {
             Case{R"("constraint": "FixedColumnCount", "constraintCount": 3)", 7, "00 10 20 21 11 01 02 "},
             Case{R"("constraint": "FixedColumnCount", "startCorner": "UpperRight")", 4, "10 00 01 11 "},
             Case{R"("constraint": "FixedColumnCount", "ReverseTransformOrder": true)", 3, "11 10 00 "},
             Case{R"("constraint": "FixedRowCount", "constraintCount": 3)", 4, "00 10 11 12 "},
             Case{R"("constraint": "FixedRowCount", "constraintCount": 4)", 5, "00 10 11 12 03 "},
         }) {
        // Doubled braces come out of fmt::format as single ones; the inner pair {} is where the
        // settings go.
        const ObjectHandle grid = Spawn(fmt::format(
            R"({{"components": {{"Rectangle": {{"pivot": [0, 1]}}, "ZigZagGridLayoutGroup": {{{}}}}}}})", c.settings));
        for (int i = 0; i < c.children; ++i)
            SceneObject::Create("cell", grid)->AddComponent<Rectangle>();
        grid->GetComponent<Rectangle>()->RebuildLayout();
        std::string cells;
        // The pivot at the upper left corner puts the origin there, so x grows with the column and
        // y falls with the row, hence the minus sign.
        for (const ObjectHandle& cell : grid->Children())
            cells += Format("{0}{1} ", FloorToInt(cell->LocalPosition().x / 100),
                            FloorToInt(-cell->LocalPosition().y / 100));
        EXPECT_EQ(cells, c.cells) << c.settings;
    }
}

} // namespace
} // namespace velmora
