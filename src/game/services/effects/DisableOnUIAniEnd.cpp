/*
 * Checks the animator each frame, and deactivates the object before running the callback, so that
 * the callback can activate it again.
 */
#include "game/services/effects/DisableOnUIAniEnd.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Templates.h"
#include "game/utility/Actions.h"

namespace velmora {

ENGINE_COMPONENT(DisableOnUIAniEnd);

void DisableOnUIAniEnd::OnUpdate() {
    if (const Handle<Animator> animator = Owner().GetComponent<Animator>(); animator && animator->NormalizedTime() < 1)
        return;
    Owner().SetActive(false);
    RunIfSet(onAniEnd_);
}

} // namespace velmora
