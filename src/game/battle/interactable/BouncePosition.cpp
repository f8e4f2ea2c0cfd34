/*
 * Integrates a vertical speed in each update and turns it round, weakened, at `groundY`, until the
 * landing that reaches `maxBounces` ends the motion. SetVelocityY starts it over.
 */
#include "game/battle/interactable/BouncePosition.h"

#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(BouncePosition);

void BouncePosition::SetVelocityY(float vy) {
    velocityY_ = vy;
    bounceCount_ = 0;
    isFinished = false;
}

void BouncePosition::OnUpdate() {
    if (isFinished)
        return;
    // Twice as fast as life, which reads as snappy.
    const float step = 2 * Time::Delta();
    if (step <= 0)
        return;
    Vec3 position = Owner().LocalPosition();
    velocityY_ += step * gravity;
    position.y += step * velocityY_;
    if (position.y <= groundY) {
        position.y = groundY;
        isFinished = ++bounceCount_ >= maxBounces;
        // With a factor of 0.4, landing at -5 sends it up at 2.
        velocityY_ = isFinished ? 0 : -velocityY_ * bounceFactor;
    }
    Owner().SetLocalPosition(position);
}

} // namespace velmora
