#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades its object's graphics and all below them together.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;

    ENGINE_FIELDS(alpha, blocksRaycasts);
};

} // namespace engine
