#pragma once

#include "game/services/effects/Tween.h"

namespace velmora {

/// Eases its object from one place to another: the anchored position of its rectangle, or else its local position.
class TweenPosition : public Tween {
public:
    Vec3 from;
    Vec3 to;
    TweenType tweenType = TweenType::None;
    bool playOnAwake = true;
    bool playOnEnable = true;

    ENGINE_DERIVED_FIELDS(Tween, from, to, tweenType, playOnAwake, playOnEnable);

    TweenPosition() : Tween(1) {}

    void OnCreate() override;
    void OnEnable() override { PlayIf(playOnEnable); }

private:
    void PlayIf(bool play);
    void Apply(float share) override;
};

} // namespace velmora
