/*
 * Places children in equal cells. ShapeFor works out how many cells go on a line and how many
 * columns and rows are in use; PreferredLength turns that into a length, and Arrange into
 * positions, through CellOf and Indent. The shape is computed afresh in each call, so nothing has
 * to be kept in step when a field or the children change.
 */
#include "engine/ui/GridLayout.h"

#include "engine/scene/Templates.h"

namespace engine {

ENGINE_COMPONENT(GridLayout);

float GridLayout::PreferredLength(int axis, const Area& area) const {
    return Extent(axis, ShapeFor(static_cast<int>(Items().size()), area)) + padding.Total()[axis];
}

void GridLayout::Arrange(int axis, const Area& area) {
    const std::vector<Rectangle*> items = Items();
    const Shape shape = ShapeFor(static_cast<int>(items.size()), area);
    // The columns can depend on the height, so the second pass places the cells along both axes.
    for (int placed = kHorizontal; placed <= axis; ++placed) {
        const float start = StartOffset(placed, area, Extent(placed, shape));
        for (int i = 0; i < shape.count; ++i) {
            const float offset = (cellSize + spacing)[placed] *
                                 (static_cast<float>(CellOf(i, shape)[placed]) + Indent(i, placed, shape));
            items[i]->SetSpan(area, placed, start + offset, cellSize[placed]);
        }
    }
}

// With 8 children at 3 to a line, the last line holds 2 and lacks 1, so its children move half a
// cell.
float GridLayout::Indent(int child, int axis, const Shape& shape) const {
    const int along = startAxis == GridAxis::Horizontal ? kHorizontal : kVertical;
    const int lastLine = (shape.count - 1) / shape.cellsPerLine;
    if (!centreLastLine || axis != along || child / shape.cellsPerLine != lastLine)
        return 0;
    // Counts against the cells in use, so a single short line, which defines the width itself,
    // does not move.
    const int missing = shape.cells[along] - (shape.count - lastLine * shape.cellsPerLine);
    // A line that runs from the right or from the bottom moves the other way.
    const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    return static_cast<float>(missing) / ((along == kHorizontal ? fromRight : fromBottom) ? -2 : 2);
}

// Fills as if from the upper left, then mirrors. With 3 columns, child 3 is at (0, 1), or at (2,
// 1) from the upper right.
Vec2i GridLayout::CellOf(int child, const Shape& shape) const {
    Vec2i cell(child % shape.cellsPerLine, child / shape.cellsPerLine);
    if (startAxis == GridAxis::Vertical)
        std::swap(cell.x, cell.y);
    if (startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight)
        cell.x = shape.cells.x - 1 - cell.x;
    if (startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight)
        cell.y = shape.cells.y - 1 - cell.y;
    return cell;
}

GridLayout::Shape GridLayout::ShapeFor(int count, const Area& area) const {
    const int along = startAxis == GridAxis::Horizontal ? kHorizontal : kVertical;
    const int fixedAxis = constraint == GridConstraint::FixedColumnCount ? kHorizontal : kVertical;
    const int fixedCount = std::max(constraintCount, 1);
    const auto linesFor = [count](int perLine) { return count / perLine + (count % perLine > 0); };

    Shape shape{count};
    if (constraint == GridConstraint::Flexible) {
        // A line of n cells has n - 1 gaps, so one more gap is added before dividing: 320 wide
        // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps an exact fit
        // from rounding down.
        const Vec2 fitting = (area.Size() - padding.Total() + spacing + 0.001f) / glm::max(cellSize + spacing, 0.f);
        shape.cellsPerLine = std::max(FloorToInt(fitting[along]), 1);
    } else {
        // When the number of lines is fixed instead, the children are shared among them: 7 in 2
        // rows gives 4 to a row. At least 1, since it is a divisor.
        shape.cellsPerLine = fixedAxis == along ? fixedCount : std::max(linesFor(fixedCount), 1);
    }
    shape.cells[along] = std::min(shape.cellsPerLine, count);
    shape.cells[1 - along] = linesFor(shape.cellsPerLine);
    // Lines may run out before the fixed count is reached: 4 children in 3 columns, filled
    // downward, take 2 columns, yet 3 are counted.
    if (constraint != GridConstraint::Flexible)
        shape.cells[fixedAxis] = std::min(fixedCount, count);
    return shape;
}

// The last cell has no gap after it. Without children this would be negative, hence the floor of
// 0.
float GridLayout::Extent(int axis, const Shape& shape) const {
    return std::max((cellSize + spacing)[axis] * static_cast<float>(shape.cells[axis]) - spacing[axis], 0.f);
}

} // namespace engine
