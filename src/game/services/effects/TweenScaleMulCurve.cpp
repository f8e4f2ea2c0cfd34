/*
 * Sets the scale as an even blend times the curve; reversing flips the blend but leaves the curve
 * running forward.
 */
#include "game/services/effects/TweenScaleMulCurve.h"

#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(TweenScaleMulCurve);

void TweenScaleMulCurve::Advance(float progress) {
    Owner().SetLocalScale(LerpUnclamped(from, to, reverse ? 1 - progress : progress) * curve_.Evaluate(progress));
}

} // namespace velmora
