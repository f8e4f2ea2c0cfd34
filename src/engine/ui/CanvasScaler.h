#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Makes a canvas that fills the screen at least as large as the reference size, in its own units.
class CanvasScaler final : public Component {
public:
    Vec2 referenceSize{1080, 1920};

    ENGINE_FIELDS(referenceSize);
};

} // namespace engine
