#pragma once

#include "game/services/effects/Tween.h"

namespace velmora {

/// What the two tweens of an object's scale share. Each callback runs once and is then forgotten.
class ScaleTween : public Tween {
public:
    Vec3 from{0.8f};
    Vec3 to = kOne;
    /// Starts it even when the template has it switched off.
    bool playOnAwake = false;
    Action onStart;
    Action onFinish;

    ENGINE_DERIVED_FIELDS(Tween, from, to, playOnAwake);

protected:
    ScaleTween() : Tween(0.3f) {}

    void Prepare(const Curve& curve);
    void Apply(float share) override { Owner().SetLocalScale(LerpUnclamped(from, to, share)); }

private:
    void OnRestart() override { RunOnce(onStart); }
    void OnFinish() override { RunOnce(onFinish); }
};

/// Eases its object from one scale to another.
class TweenScale : public ScaleTween {
public:
    TweenType tweenType = TweenType::None;

    ENGINE_DERIVED_FIELDS(ScaleTween, tweenType);

    void OnCreate() override { Prepare(CurveOfTween(*this, tweenType)); }
};

} // namespace velmora
