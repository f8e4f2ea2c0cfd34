#pragma once

#include "game/battle/skill/node/BattleSkillNode.h"

namespace engine {
class Animator;
}

namespace velmora {

struct SkillNodeData_Animation : SkillNodeData {
    SkillNodeData_Animation()
        : SkillNodeData(SkillNodeType::Animation, {.onlyOnce = true,
                                                   .triggerType = TriggerType::SkillStarting,
                                                   .playTimeType = PlayTimeType::AnimationTimeLength,
                                                   .playTimeLength = 2}) {}

    float GetPlayTimeLength(const Unit& unit) override;

    std::string aniName;
    float transitionDuration = 0.25f;
    /// From 0 on, the model switches to that boss phase first.
    int bossPhaseSelectorIndex = -1;
    bool noIdleAni = false;
    bool isChangeWeaponStatus = false;
    bool isShowWeapon = true;

    ENGINE_DERIVED_FIELDS(SkillNodeData, aniName, transitionDuration, bossPhaseSelectorIndex, noIdleAni,
                          isChangeWeaponStatus, isShowWeapon);
};

/// Plays an animation on its target, and keeps it in step with a normal attack that runs at a changed speed.
class BattleSkillNode_Animation : public BattleSkillNodeOf<SkillNodeData_Animation> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override;
    bool Update(float deltaTime) override;

    /// Freezes the unit in the pose it has `time` seconds into the skill, for a preview.
    static void Simulate(SkillNodeData_Animation& data, const Unit& unit, float time);

private:
    Handle<Animator> animator_;
};

} // namespace velmora
