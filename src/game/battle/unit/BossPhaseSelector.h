#pragma once

#include "game/utility/Prelude.h"

namespace engine {
class Animator;
}

namespace velmora {

/// Shows one of the several bodies of a boss model, and names the animators that go with it.
class BossPhaseSelector : public Component {
public:
    void OnFirstFrame() override { SelectByIndex(index); }

    void SelectByIndex(int phase);

    int index = 0;
    std::vector<ObjectHandle> phaseObjList;
    std::vector<Handle<Animator>> mainAniList;
    /// May be shorter than the others, for phases without a second animator.
    std::vector<Handle<Animator>> subAniList;
    ENGINE_FIELDS(index, phaseObjList, mainAniList, subAniList);

    Handle<Animator> selectedAnimator;
    Handle<Animator> selectedSubAnimator;
};

} // namespace velmora
