#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// Throws its object up and lets it bounce to rest.
class BouncePosition : public Component {
public:
    void OnUpdate() override;

    void SetVelocityY(float vy);

    float gravity = -9.8f;
    float bounceFactor = 0.4f;
    float groundY = 0;
    int maxBounces = 4;
    ENGINE_FIELDS(gravity, bounceFactor, groundY, maxBounces);

    bool isFinished = false;

private:
    float velocityY_ = 0;
    int bounceCount_ = 0;
};

} // namespace velmora
