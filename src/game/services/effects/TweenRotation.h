#pragma once

#include "game/services/effects/Tween.h"

namespace velmora {

/// Turns and wobbles its object, starting from the rotation it has when it is played and returning to that when it
/// stops. Angles are Euler angles in degrees. Each callback runs once and is then forgotten.
class TweenRotation : public Component {
public:
    bool unscaledTime = false;
    Vec3 from;
    Vec3 to;
    /// One swing to either side in each run.
    Vec3 amplitude;
    float time = 0.3f;
    TweenType tweenType = TweenType::None;
    bool loop = false;
    bool playOnAwake = false;
    Action onStart;
    Action onFinish;
    bool isFinish = false;

    ENGINE_FIELDS(unscaledTime, from, to, amplitude, time, tweenType, loop, playOnAwake);

    void OnCreate() override;
    void OnUpdate() override;
    void Play();
    void Stop();

private:
    Curve curve_;
    float playedTime_ = 0;
    /// None until it is played.
    std::optional<Quat> baseRotation_;
};

} // namespace velmora
