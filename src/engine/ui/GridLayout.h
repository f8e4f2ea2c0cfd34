#pragma once

#include "engine/ui/Layout.h"

namespace engine {

ENGINE_ENUM(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight);
ENGINE_ENUM(GridAxis, Horizontal, Vertical);
ENGINE_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount);

/// Equal cells, filled line by line from a corner.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    /// A last line that is not full sits in the middle of the lines before it.
    bool centreLastLine = false;

    ENGINE_DERIVED_FIELDS(Layout, cellSize, spacing, startCorner, startAxis, constraint, constraintCount,
                          centreLastLine);

    float PreferredLength(int axis, const Area& area) const override;
    void Arrange(int axis, const Area& area) override;

protected:
    struct Shape {
        int count = 0;
        int cellsPerLine = 1;
        /// The columns and rows in use.
        Vec2i cells;
    };

    /// The column and row of a child, from the top left.
    virtual Vec2i CellOf(int child, const Shape& shape) const;

private:
    Shape ShapeFor(int count, const Area& area) const;
    float Extent(int axis, const Shape& shape) const;
    /// How many cells a child moves along its line, in the middle of a last line that is short.
    float Indent(int child, int axis, const Shape& shape) const;
};

} // namespace engine
