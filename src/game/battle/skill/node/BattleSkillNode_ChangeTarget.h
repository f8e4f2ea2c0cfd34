/*
 * Redirects a skill in the middle of its use: as the node starts, the unit it was itself aimed at
 * is written into the skill's shared target, where code that reads that target later will find it.
 */
#pragma once

#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/node/BattleSkillNode.h"

namespace velmora {

struct SkillNodeData_ChangeTarget : SkillNodeData {
    SkillNodeData_ChangeTarget()
        : SkillNodeData(SkillNodeType::ChangeTarget,
                        {.onlyOnce = true, .playTimeType = PlayTimeType::DontUse, .playTimeLength = 0.5f}) {}

    float GetPlayTimeLength(const Unit&) override { return playTimeLength; }
};

/// Makes its own target the target of the rest of the use.
class BattleSkillNode_ChangeTarget : public BattleSkillNodeOf<SkillNodeData_ChangeTarget> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override { skill->targetUnitBase = sendUnitBase; }
    // The change is complete after Init, so a step has nothing to do.
    bool Update(float) override { return true; }
};

} // namespace velmora
