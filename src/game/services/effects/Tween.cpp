/*
 * Drives the shared life of a tween: Restart enables it and writes the starting value, OnUpdate
 * advances it, and the end disables it and calls OnFinish.
 */
#include "game/services/effects/Tween.h"

#include "game/data/AnimationConfigData.h"
#include "game/utility/SceneUtility.h"

namespace velmora {
namespace {

void CheckTweenType(const Component& tween, bool isSet) {
    if (!isSet)
        Log::Error("tweenType required: {}", VLUtility::GetPath(tween.Object()));
}

} // namespace

const Curve& CurveOfTween(const Component& tween, TweenType type) {
    CheckTweenType(tween, type != TweenType::None);
    return AnimationConfigData::Instance()[type];
}

const Curve& CurveOfTween(const Component& tween, TweenTypeMulCurve type) {
    CheckTweenType(tween, type != TweenTypeMulCurve::None);
    return AnimationConfigData::Instance().GetMulCurve(type);
}

void Tween::Restart(bool reversed) {
    // Set before enabling, because OnEnable restarts with this field.
    reverse = reversed;
    SetEnabled(true);
    Rewind();
    OnRestart();
}

void Tween::Rewind() {
    Apply(reverse ? 1 : 0);
    playedTime_ = 0;
    isFinish = false;
}

void Tween::OnUpdate() {
    if (isFinish)
        return;
    playedTime_ = std::min(playedTime_ + (unscaledTime ? Time::UnscaledDelta() : Time::Delta()), time);
    Advance(time > 0 ? playedTime_ / time : 1);
    if (playedTime_ < time)
        return;
    SetEnabled(false);
    // Marked before OnFinish, so that a restart made there is not undone.
    isFinish = true;
    OnFinish();
}

void Tween::Advance(float progress) {
    const float eased = curve_.Evaluate(progress);
    // Reversing mirrors the value, not the time: an eased 0.3 is applied as 0.7.
    Apply(reverse ? 1 - eased : eased);
}

} // namespace velmora
