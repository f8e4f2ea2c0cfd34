/*
 * Advances one tween through its first delay, its eased motion, its second delay and its end. An
 * Update serves one of these phases and carries no leftover time into the next. A tween whose
 * object is gone or has an empty name ends without a call to onEnd.
 */
#include "game/utility/SimpleAnimationInfo.h"

#include "game/utility/Format.h"
#include "game/utility/UtilityLinks.h"

#include <utility>

namespace velmora {

// The delay timers copy preDelay and postDelay at construction, so later changes to those two
// fields do not affect the running tween.
SimpleAnimationInfo::SimpleAnimationInfo(ObjectHandle transform, AnimationTransformType transformType, Vec3 from,
                                         Vec3 to, TweenType tweenType, float duration, float preDelay, float postDelay,
                                         Action onStart, EndCallback onEnd)
    : transform(transform), transformType(transformType), vFrom(from), vTo(to), tweenType(tweenType),
      duration(duration), preDelay(preDelay), postDelay(postDelay), onStart(std::move(onStart)),
      onEnd(std::move(onEnd)), curve_(UtilityLinks::TweenCurve(tweenType)) {}

void SimpleAnimationInfo::Update(float deltaTime) {
    if (!transform || transform->name.empty())
        isEnd = true;
    if (isEnd)
        return;
    // Even a delay of 0 takes one update: a step of 0.1 brings the timer to -0.1 and returns, and
    // the motion starts with the next call.
    if (preDelayTimer_ >= 0) {
        preDelayTimer_ -= deltaTime;
        return;
    }
    // Emptied before the call, so it runs once, on the first update after the delay.
    if (const Action started = std::exchange(onStart, nullptr))
        started();

    timer_ += deltaTime;
    if (timer_ <= duration) {
        // With a duration of 0, a step of 0 still gets here; the fixed 1 avoids dividing by zero.
        const float eased = curve_.Evaluate(duration > 0 ? timer_ / duration : 1);
        Apply(vTo * eased + vFrom * (1 - eased));
    } else if (postDelayTimer_ >= 0) {
        postDelayTimer_ -= deltaTime;
    } else {
        End(true);
    }
}

void SimpleAnimationInfo::Skip() {
    Apply(vTo);
    End(false);
}

std::string SimpleAnimationInfo::ToString() const {
    return Format("id: {0}, preDelay: {1}, duration: {2}, postDelay: {3},\n"
                  "tweenType: {4}, transformType: {5},\n"
                  " from: {6:0.00}, {7:0.00}, {8:0.00}, to: {9:0.00}, {10:0.00}, {11:0.00}\n"
                  "---",
                  id, preDelay, duration, postDelay, tweenType, transformType, vFrom.x, vFrom.y, vFrom.z, vTo.x, vTo.y,
                  vTo.z);
}

void SimpleAnimationInfo::Apply(Vec3 value) const {
    switch (transformType) {
    case AnimationTransformType::Move: return transform->SetPosition(value);
    case AnimationTransformType::Rotate: return transform->SetRotation(Euler(value));
    case AnimationTransformType::Scale: return transform->SetLocalScale(value);
    }
}

void SimpleAnimationInfo::End(bool completed) {
    // Set before the callback, which therefore already sees the tween as ended.
    isEnd = true;
    if (const EndCallback ended = std::exchange(onEnd, nullptr))
        ended(completed);
}

} // namespace velmora
