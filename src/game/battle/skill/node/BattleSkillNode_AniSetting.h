/*
 * Defines a skill step that can override the target's hit layer weight when it starts and does no
 * work per frame.
 */
#pragma once

#include "game/battle/skill/node/BattleSkillNode.h"
#include "game/battle/unit/Unit.h"

namespace velmora {

struct SkillNodeData_AniSetting : SkillNodeData {
    SkillNodeData_AniSetting()
        : SkillNodeData(SkillNodeType::AniSetting,
                        {.onlyOnce = true, .playTimeType = PlayTimeType::DontUse, .playTimeLength = 2}) {}

    float GetPlayTimeLength(const Unit&) override { return playTimeLength; }

    bool changeHitLayerWeight = false;
    float value1 = 0.2f;

    ENGINE_DERIVED_FIELDS(SkillNodeData, changeHitLayerWeight, value1);
};

/// Sets how strongly its target flinches from now on.
class BattleSkillNode_AniSetting : public BattleSkillNodeOf<SkillNodeData_AniSetting> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override {
        // Without the flag the target keeps its weight and value1 goes unread.
        if (nodeData.changeHitLayerWeight)
            sendUnitBase->SetOverrideHitLayerWeight(nodeData.value1);
    }
    // Elapsed time is not counted, so the length of 2 doesn't end the node from here.
    bool Update(float) override { return true; }
};

} // namespace velmora
