#pragma once

#include "engine/ui/GridLayout.h"
#include "game/utility/Prelude.h"

namespace velmora {

/// A grid whose lines run forward and backward in turn, so that its children form one winding path.
class ZigZagGridLayoutGroup : public GridLayout {
public:
    /// The path starts with the last child.
    bool ReverseTransformOrder = false;

    ENGINE_DERIVED_FIELDS(GridLayout, ReverseTransformOrder);

private:
    Vec2i CellOf(int child, const Shape& shape) const override;
    /// How many of the last children each get a line of their own, so that a fixed number of lines is used up.
    int TailCount(const Shape& shape) const;
};

} // namespace velmora
