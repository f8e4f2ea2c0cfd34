/*
 * Turns its object away from a remembered rest rotation, adding a sway on top, and returns it to
 * that rest when stopped.
 */
#include "game/services/effects/TweenRotation.h"

#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(TweenRotation);

void TweenRotation::OnCreate() {
    curve_ = CurveOfTween(*this, tweenType);
    if (playOnAwake)
        Play();
}

void TweenRotation::Play() {
    SetEnabled(true);
    // Played again in mid-swing, it would otherwise take the swing for its rest and drift.
    if (!baseRotation_ || isFinish)
        baseRotation_ = Owner().LocalRotation();
    playedTime_ = 0;
    isFinish = false;
    RunOnce(onStart);
}

void TweenRotation::Stop() {
    SetEnabled(false);
    isFinish = true;
    if (baseRotation_)
        Owner().SetLocalRotation(*baseRotation_);
    RunOnce(onFinish);
}

void TweenRotation::OnUpdate() {
    if (isFinish || !baseRotation_)
        return;
    playedTime_ += unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    const float eased = curve_.Evaluate(Clamp01(playedTime_ / time));
    // The sway is one full sine wave: zero at an eased 0, 0.5 and 1, and the full amplitude at
    // 0.25.
    Owner().SetLocalRotation(*baseRotation_ * Euler(Lerp(from, to, eased)) *
                             Euler(amplitude * std::sin(2 * kPi * eased)));
    if (playedTime_ < time)
        return;
    // A loop starts over without Stop, so onFinish does not run between rounds.
    if (loop)
        playedTime_ = 0;
    else
        Stop();
}

} // namespace velmora
