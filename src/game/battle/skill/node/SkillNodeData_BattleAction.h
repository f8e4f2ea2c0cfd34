#pragma once

#include "game/battle/skill/SkillNodeData.h"
#include "game/data/Enums.h"
#include "game/utility/SerializableValues.h"

namespace velmora {

/// Which action a battle-action node applies, how strongly, and how it moves its target.
struct SkillNodeData_BattleAction : SkillNodeData {
    /// Replaces the values of the tables. They are texts because some actions read names from them.
    struct OverrideSkillValue {
        std::string value1;
        std::string value2;
        std::string value3;
        std::string duration = "0";
        bool showSkillIcon = true;

        ENGINE_FIELDS(value1, value2, value3, duration, showSkillIcon);

        /// A text that is no number gives 0.
        float Value1() const;
        float Value2() const;
        float Value3() const;
        float Duration() const;
    };

    SkillNodeData_BattleAction()
        : SkillNodeData(SkillNodeType::BattleAction, {.destroyWithSkillEnd = false, .startTime = 1}) {
        nodeTargetType = NodeTargetType::SkillUseTarget;
    }

    float GetPlayTimeLength(const Unit&) override { return NodeTimeOr(0); }

    BattleActionType battleActionType = BattleActionType::damage;
    /// The skill's script decides whether and how the action is carried out.
    bool excuteOnScript = false;
    std::string raiseTrigger;
    bool raiseWithNewNode = false;
    float valueMultiplier = 1;
    bool isValueMultiplierParam = false;
    std::string valueMultiplierParamName;
    float valueMultiplier2 = 1;
    bool isValueMultiplier2Param = false;
    std::string valueMultiplier2ParamName;
    BattleMoveType battleMoveType = BattleMoveType::Amount;
    BattleMoveDirType battleMoveDirType = BattleMoveDirType::ToSkillUser;
    float distance = 0;
    bool isValueDistanceParam = false;
    std::string valueDistanceParamName;
    /// A forced movement ends at the first step that moves nothing, so this must rise from its start.
    sAnimationCurve curve;
    bool forceHitAction = true;
    int firstStackCount = 0;
    int stackCount = 0;
    std::optional<OverrideSkillValue> overrideSkillValue;

    ENGINE_DERIVED_FIELDS(SkillNodeData, battleActionType, excuteOnScript, raiseTrigger, raiseWithNewNode,
                          valueMultiplier, isValueMultiplierParam, valueMultiplierParamName, valueMultiplier2,
                          isValueMultiplier2Param, valueMultiplier2ParamName, battleMoveType, battleMoveDirType,
                          distance, isValueDistanceParam, valueDistanceParamName, curve, forceHitAction,
                          firstStackCount, stackCount, overrideSkillValue);
};

} // namespace velmora
