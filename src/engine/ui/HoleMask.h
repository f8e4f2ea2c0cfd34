#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Its rectangle is a soft-edged, rounded hole in the images that name it.
class HoleMask final : public Component {
public:
    /// How far the clear part reaches beyond the rectangle.
    float margin = 12;
    float cornerRadius = 40;
    float softness = 28;

    ENGINE_FIELDS(margin, cornerRadius, softness);
};

} // namespace engine
