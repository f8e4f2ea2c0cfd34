#include "game/services/effects/TweenButtonTouch.h"

#include "engine/scene/Templates.h"
#include "game/data/AnimationConfigData.h"

namespace velmora {

ENGINE_COMPONENT(TweenButtonTouch);

void TweenButtonTouch::OnEnable() {
    currentTween_ = TweenType::None;
    Owner().SetLocalScale(initialScale_);
}

void TweenButtonTouch::OnDisable() {
    // A click can switch it off before the release has played, which would leave the button pressed in.
    OnEnable();
}

void TweenButtonTouch::Begin(TweenType type, float seconds) {
    currentTween_ = type;
    playedTime_ = 0;
    timeLength_ = seconds;
}

void TweenButtonTouch::OnUpdate() {
    if (currentTween_ == TweenType::None)
        return;
    playedTime_ += Time::UnscaledDelta();
    const float progress = playedTime_ < timeLength_ ? playedTime_ / timeLength_ : 1;
    Owner().SetLocalScale(Vec3(AnimationConfigData::Instance()[currentTween_].Evaluate(progress)));
    if (progress == 1)
        currentTween_ = TweenType::None;
}

} // namespace velmora
