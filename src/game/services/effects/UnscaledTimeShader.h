#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// Feeds real time to the material of its object's particles, so that they keep moving while the game is paused.
class UnscaledTimeShader : public Component {
public:
    void OnUpdate() override;
};

} // namespace velmora
