/*
 * Drains a bar over a fixed time: OnHpChange sets the time and speed, Update spends them, and
 * JumpTo ends the drain.
 */
#include "game/screens/battle/DrainingBar.h"

namespace velmora {

void DrainingBar::JumpTo(float hpFraction) {
    leftHpBarDeltaTime_ = 0;
    image_->fillAmount = hpFraction;
}

void DrainingBar::OnHpChange(float hpFraction) {
    if (image_->fillAmount <= hpFraction)
        return;
    leftHpBarDeltaTime_ = ShowHPBarDeltaTime;
    // Measured from where the bar stands now, so a hit during a drain restarts the full time: 0.9
    // to 0.4 drains at 0.5 per second.
    hpBarDeltaChangeSpeed_ = (image_->fillAmount - hpFraction) / ShowHPBarDeltaTime;
    image_->Owner().SetActive(true);
}

void DrainingBar::Update(float hpFraction, float deltaTime) {
    if (leftHpBarDeltaTime_ <= 0) {
        JumpTo(hpFraction);
        return;
    }
    leftHpBarDeltaTime_ -= deltaTime;
    image_->fillAmount -= hpBarDeltaChangeSpeed_ * deltaTime;
    if (image_->fillAmount <= hpFraction) {
        JumpTo(hpFraction);
        image_->Owner().SetActive(false);
    }
}

} // namespace velmora
