/*
 * Places children along a winding path by turning each child's index into a step, then a line and
 * a place on it. When a fixed number of lines would not be filled, the last children are spread
 * out one to a line.
 */
#include "game/ui/layout/ZigZagGridLayoutGroup.h"

#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(ZigZagGridLayoutGroup);

Vec2i ZigZagGridLayoutGroup::CellOf(int child, const Shape& shape) const {
    const int step = ReverseTransformOrder ? shape.count - 1 - child : child;
    const int along = startAxis == GridAxis::Horizontal ? kHorizontal : kVertical;
    const int lineLength = shape.cells[along];
    const bool inTail = shape.count - step <= TailCount(shape);
    const int place = inTail ? 0 : step % shape.cellsPerLine;
    const bool backward = step / lineLength % 2 == 1;

    Vec2i cell;
    // With three columns filled by rows, child 3 starts the second row in column 2, right beside
    // child 2.
    cell[along] = backward ? lineLength - 1 - place : place;
    // In the tail the last child takes the last line, and those before it the lines just before.
    cell[1 - along] = inTail ? step - shape.count + constraintCount : step / shape.cellsPerLine;
    if (startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight)
        cell.x = shape.cells.x - 1 - cell.x;
    if (startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight)
        cell.y = shape.cells.y - 1 - cell.y;
    return cell;
}

int ZigZagGridLayoutGroup::TailCount(const Shape& shape) const {
    const GridConstraint fixesLines =
        startAxis == GridAxis::Horizontal ? GridConstraint::FixedRowCount : GridConstraint::FixedColumnCount;
    const int perLine = shape.cellsPerLine;
    const int emptyLines = constraintCount - CeilToInt(static_cast<double>(shape.count) / perLine);
    // A single cell per line must return here, since the division below is by perLine - 1.
    if (constraint != fixesLines || shape.count <= constraintCount || emptyLines <= 0 || perLine == 1)
        return 0;
    // Five children, two per line and four fixed rows fill three rows and leave one empty. The
    // tail is 1 + 1 + 1 = 3: two children share row 0, and the others take rows 1 to 3.
    return emptyLines + emptyLines / (perLine - 1) + (shape.count % perLine == 1 ? 1 : 0);
}

} // namespace velmora
