#pragma once

#include "game/battle/skill/node/BattleSkillNode.h"
#include "game/utility/SerializableValues.h"

namespace velmora {

struct SkillNodeData_ChangeEnvColor : SkillNodeData {
    SkillNodeData_ChangeEnvColor()
        : SkillNodeData(SkillNodeType::ChangeEnvColor, {.onlyOnce = true, .startTime = 1, .playTimeLength = 2}) {}

    float GetPlayTimeLength(const Unit&) override { return NodeTimeOr(0); }

    Color color{0.5f, 0.5f, 0.5f, 1};
    sAnimationCurve curve;
    bool revertAllOnSkillEnd = true;

    ENGINE_DERIVED_FIELDS(SkillNodeData, color, curve, revertAllOnSkillEnd);
};

/// Skill files may hold this node, but it changes no colour and ends at its first step.
class BattleSkillNode_ChangeEnvColor : public BattleSkillNodeOf<SkillNodeData_ChangeEnvColor> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;
};

} // namespace velmora
