/*
 * Takes start and target on each restart, then places the object between them every frame until
 * the time is up.
 */
#include "game/services/effects/EffectTweenPosition.h"

#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(EffectTweenPosition);

void EffectTweenPosition::Restart() {
    from_ = Owner().Position();
    to_ = space == Space::Self ? Owner().LocalToWorld(addPosition) : from_ + addPosition;
    playedTime_ = 0;
    isFinish = false;
}

void EffectTweenPosition::OnUpdate() {
    if (isFinish)
        return;
    playedTime_ += unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    isFinish = playedTime_ >= time;
    // The last frame reads the curve at exactly 1, whatever the overshoot, and a time of 0 never
    // divides.
    const float eased = curve.Evaluate(isFinish ? 1 : playedTime_ / time);
    Owner().SetPosition(from_ +
                        (to_ - from_) * Vec3(xCurve.Evaluate(eased), yCurve.Evaluate(eased), zCurve.Evaluate(eased)));
}

} // namespace velmora
