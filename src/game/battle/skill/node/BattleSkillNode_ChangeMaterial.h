/*
 * Names a material to find on a model and the one to replace it, and keeps the node alive after
 * the swap, which is done once in Init.
 */
#pragma once

#include "game/battle/skill/node/BattleSkillNode.h"

namespace velmora {

struct SkillNodeData_ChangeMaterial : SkillNodeData {
    SkillNodeData_ChangeMaterial()
        : SkillNodeData(SkillNodeType::ChangeMaterial, {.destroyWithSkillEnd = false,
                                                        .destroyWithUnitDead = false,
                                                        .startTriggerName = "OnHit",
                                                        .playTimeType = PlayTimeType::DontUse,
                                                        .playTimeLength = 2}) {}

    float GetPlayTimeLength(const Unit&) override { return NodeTimeOr(0); }

    std::string objPath;
    std::string materialPath;
    // The material to be replaced; materialPath holds its replacement. Init fails unless both
    // load.
    std::string beforeMaterialPath;
    bool revertAllOnSkillEnd = false;

    ENGINE_DERIVED_FIELDS(SkillNodeData, objPath, materialPath, beforeMaterialPath, revertAllOnSkillEnd);
};

/// Swaps a material of its target's model for good. It never ends by itself.
class BattleSkillNode_ChangeMaterial : public BattleSkillNodeOf<SkillNodeData_ChangeMaterial> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override;
    // The default playTimeLength of 2 plays no part here, since no time is counted.
    bool Update(float) override { return true; }
};

} // namespace velmora
