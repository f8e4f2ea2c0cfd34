#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fits its rectangle, whose parent fills the screen, to the part of the screen that nothing hides.
class SafeArea final : public Component {
public:
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;
};

} // namespace engine
