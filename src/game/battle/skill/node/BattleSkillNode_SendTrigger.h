#pragma once

#include "game/battle/skill/node/BattleSkillNode.h"

namespace velmora {

/// Only the first three raise anything; the others play until they are destroyed.
ENGINE_ENUM(SkillTriggerType, Normal, OnTick, Random, Script, BattleAction, BattleDefeatRun, FacilityAtelierPick,
            FacilityAtelierInstall, FacilityAtelierUninstall);

struct SkillNodeData_SendTrigger : SkillNodeData {
    SkillNodeData_SendTrigger()
        : SkillNodeData(SkillNodeType::SendTrigger, {.startTime = 1, .playTimeType = PlayTimeType::DontUse}) {}

    SkillTriggerType skillTriggerType = SkillTriggerType::Normal;
    std::string raiseTrigger;
    /// How long `OnTick` goes on, unless the node has a length of its own.
    float delayTime = 0;
    /// The wait before `Normal` and `Random` raise.
    float delayTime2 = 0;
    float tick = 1;
    float randomChance = 1;
    std::string raiseOnEndTrigger;

    ENGINE_DERIVED_FIELDS(SkillNodeData, skillTriggerType, raiseTrigger, delayTime, delayTime2, tick, randomChance,
                          raiseOnEndTrigger);
};

/// Raises a trigger after a wait, by chance or on a clock, with its target as the sender.
class BattleSkillNode_SendTrigger : public BattleSkillNodeOf<SkillNodeData_SendTrigger> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override;
    bool Update(float deltaTime) override;
    void Destroy() override;

private:
    void Send(const std::string& name) { Raise(name, sendUnitBase, sendBattleObject); }

    float leftTickTime_ = 0;
};

} // namespace velmora
