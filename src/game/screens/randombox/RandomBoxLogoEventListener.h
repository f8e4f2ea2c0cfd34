#pragma once

#include "engine/animation/AnimationClip.h"
#include "game/utility/Prelude.h"

namespace velmora {

/// Plays the stamps of the draw's logo, for its animation's events "PlaySound_1" to "PlaySound_4".
class RandomBoxLogoEventListener : public Component, public SignalReceiver {
public:
    void OnSignal(std::string_view name) override;
};

} // namespace velmora
