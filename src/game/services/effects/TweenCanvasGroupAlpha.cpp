/*
 * Fetches its curve on creation and starts fading, with the timing left to Tween.
 */
#include "game/services/effects/TweenCanvasGroupAlpha.h"

#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"

namespace velmora {

ENGINE_COMPONENT(TweenCanvasGroupAlpha);

void TweenCanvasGroupAlpha::OnCreate() {
    curve_ = CurveOfTween(*this, tweenType);
    Restart(reverse);
}

void TweenCanvasGroupAlpha::ChangeReverse() {
    reverse = !reverse;
    Rewind();
}

float& TweenCanvasGroupAlpha::Alpha() const {
    return Owner().GetOrAddComponent<CanvasGroup>()->alpha;
}

void TweenCanvasGroupAlpha::OnFinish() {
    // The comparison is exact, so a fade that ends at 0.01 leaves the object active.
    if (Alpha() == 0)
        Owner().SetActive(false);
}

} // namespace velmora
