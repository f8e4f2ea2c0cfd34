#pragma once

#include "engine/ui/Rectangle.h"

namespace engine {

/// Sizes its rectangle to what the layout, or else the graphic, of its object prefers.
class ContentFitter final : public Component {
public:
    bool horizontal = false;
    bool vertical = false;
    Vec2 minSize;
    Vec2 maxSize{1e6f, 1e6f};

    ENGINE_FIELDS(horizontal, vertical, minSize, maxSize);

    /// The length that a rectangle's fitter wants for it along an axis; none when nothing fits it there.
    static std::optional<float> FittedLength(Rectangle& rectangle, int axis, const Area& parent);
};

} // namespace engine
