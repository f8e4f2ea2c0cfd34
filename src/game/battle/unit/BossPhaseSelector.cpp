/*
 * Shows one phase body of a boss and hides the rest, keeping the animators and index in step.
 */
#include "game/battle/unit/BossPhaseSelector.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(BossPhaseSelector);

void BossPhaseSelector::SelectByIndex(int phase) {
    // Throws on a phase without a main animator, before anything has changed.
    selectedAnimator = mainAniList.at(phase);
    selectedSubAnimator = phase < std::ssize(subAniList) ? subAniList[phase] : nullptr;
    index = phase;
    for (int i = 0; i < std::ssize(phaseObjList); ++i)
        phaseObjList[i]->SetActive(i == phase);
}

} // namespace velmora
