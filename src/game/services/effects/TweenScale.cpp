/*
 * Hands a scale tween its curve and starts it at once when playOnAwake is set.
 */
#include "game/services/effects/TweenScale.h"

#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(TweenScale);

void ScaleTween::Prepare(const Curve& curve) {
    curve_ = curve;
    if (playOnAwake)
        Restart(reverse);
}

} // namespace velmora
