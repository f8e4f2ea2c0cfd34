#pragma once

#include "engine/animation/AnimationClip.h"
#include "game/utility/Prelude.h"

namespace velmora {

/// Waits beside the guild box's animator for its event "OnAnimationEnd".
class GuildRandomBoxEventController : public Component, public SignalReceiver {
public:
    void SetEndCallback(Action action) { onEnd_ = std::move(action); }
    void ClearEndCallback() { onEnd_ = nullptr; }
    /// Runs the callback and forgets it, so that a skip and the event cannot both pay.
    void OnAnimationEnd();

    void OnSignal(std::string_view name) override;

private:
    Action onEnd_;
};

} // namespace velmora
