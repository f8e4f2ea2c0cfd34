#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// A row or a column. Children keep their own size, except along an axis on which their anchors stretch: across
/// the line they then fill it, and along it they share what room is left.
class LineLayout final : public Layout {
public:
    bool vertical = false;
    float spacing = 0;

    ENGINE_DERIVED_FIELDS(Layout, vertical, spacing);

    float PreferredLength(int axis, const Area& area) const override;
    void Arrange(int axis, const Area& area) override;

private:
    bool RunsAlong(int axis) const { return vertical == (axis == kVertical); }
    void ArrangeAlong(int axis, const Area& area);
};

} // namespace engine
