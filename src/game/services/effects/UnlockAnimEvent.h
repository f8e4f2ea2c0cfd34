#pragma once

#include "engine/animation/AnimationClip.h"
#include "game/utility/Prelude.h"

namespace velmora {

/// Plays the unlocking sound when its object's animation reaches the event "PlayUnlockSound".
class UnlockAnimEvent : public Component, public SignalReceiver {
public:
    static void PlayUnlockSound();
    void OnSignal(std::string_view name) override;
};

} // namespace velmora
