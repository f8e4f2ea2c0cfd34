#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Lets the graphics of its canvas be touched while it is enabled. A nested canvas follows its own raycaster when
/// it has one, and otherwise the canvas around it.
class Raycaster final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
