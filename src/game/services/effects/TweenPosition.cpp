/*
 * Plays on creation and on enabling by separate flags; when both hooks run, the later one decides.
 */
#include "game/services/effects/TweenPosition.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Rectangle.h"

namespace velmora {

ENGINE_COMPONENT(TweenPosition);

void TweenPosition::OnCreate() {
    curve_ = CurveOfTween(*this, tweenType);
    PlayIf(playOnAwake);
}

void TweenPosition::PlayIf(bool play) {
    // Without play the component stays enabled, but isFinish makes its updates return at once.
    if (play)
        Restart(reverse);
    else
        isFinish = true;
}

void TweenPosition::Apply(float share) {
    const Vec3 position = LerpUnclamped(from, to, share);
    if (Rectangle* rectangle = Rectangle::On(Owner()))
        rectangle->SetAnchoredPosition(position);
    else
        Owner().SetLocalPosition(position);
}

} // namespace velmora
