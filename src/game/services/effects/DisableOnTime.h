#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// Deactivates its object a while after each activation. Every frame counts as one of the game manager's steps.
class DisableOnTime : public Component {
public:
    float time = 2;
    bool unscaledTime = false;

    ENGINE_FIELDS(time, unscaledTime);

    void ResetTime() { leftTime_ = time; }
    void OnEnable() override { ResetTime(); }
    void OnUpdate() override;

private:
    float leftTime_ = 0;
};

} // namespace velmora
