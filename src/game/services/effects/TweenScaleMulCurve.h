#pragma once

#include "game/services/effects/TweenScale.h"

namespace velmora {

/// Scales its object evenly from one size to another and multiplies that by a curve: a pulse.
class TweenScaleMulCurve : public ScaleTween {
public:
    TweenTypeMulCurve tweenType = TweenTypeMulCurve::None;

    ENGINE_DERIVED_FIELDS(ScaleTween, tweenType);

    void OnCreate() override { Prepare(CurveOfTween(*this, tweenType)); }

private:
    void Advance(float progress) override;
};

} // namespace velmora
