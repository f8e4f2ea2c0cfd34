#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades its object's graphics and all below them together.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    /// Stays as it is while the groups above it fade.
    bool ignoresOuterAlpha = false;

    ENGINE_FIELDS(alpha, blocksRaycasts, ignoresOuterAlpha);
};

} // namespace engine
