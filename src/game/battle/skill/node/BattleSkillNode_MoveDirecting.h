/*
 * Defines the settings and the state of a node that moves the caster about between fights or lets
 * it wait. The chosen target decides only between waiting and walking. Start position and headings
 * are stored once, when a walk begins, and each step interpolates from them.
 */
#pragma once

#include "game/battle/skill/node/BattleSkillNode.h"

namespace velmora {

/// Every value but `Idle` walks to the world's origin.
ENGINE_ENUM(MoveDirectingTarget, FieldBattleStartPos, RandomPos, Idle, Position, FieldBattleSpawnPosition,
            FieldBattleDropRewardPosition, FieldBattleSpyPosition1, FieldBattleSpyPosition2,
            FieldBattleSpyComebackPosition, FieldBattleWaitPosition, DungeonBattleStartPosition,
            DungeonBattleNextWavePosition);

struct SkillNodeData_MoveDirecting : SkillNodeData {
    SkillNodeData_MoveDirecting()
        : SkillNodeData(SkillNodeType::MoveDirecting,
                        {.onlyOnce = true, .triggerType = TriggerType::SkillStarting, .playTimeLength = 2}) {}

    float GetPlayTimeLength(const Unit&) override { return playTimeLength; }

    MoveDirectingTarget moveTarget = MoveDirectingTarget::FieldBattleStartPos;
    Vec3 pos;
    // Sets how long the walk lasts, as distance divided by speed, so a longer way takes more time.
    float moveSpeed = 5;
    // Bounds of the random idle time, drawn anew at each Init; a walk ignores them.
    float idleTimeMin = 3;
    float idleTimeMax = 6;
    // Raised when the node is destroyed, after a walk and an idle alike, and at most once. An
    // empty name raises nothing, which also holds for the two start triggers.
    std::string raiseTrigger;
    std::string idleStartRaiseTrigger = "OnStartIdle";
    std::string moveStartRaiseTrigger = "OnStartMove";

    ENGINE_DERIVED_FIELDS(SkillNodeData, moveTarget, pos, moveSpeed, idleTimeMin, idleTimeMax, raiseTrigger,
                          idleStartRaiseTrigger, moveStartRaiseTrigger);
};

/// Walks the caster in a straight line, or lets it idle for a random time, with a trigger at either end.
class BattleSkillNode_MoveDirecting : public BattleSkillNodeOf<SkillNodeData_MoveDirecting> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override;
    bool Update(float deltaTime) override;
    void Destroy() override;

private:
    bool IsIdle() const { return nodeData.moveTarget == MoveDirectingTarget::Idle; }
    void Announce(const std::string& name);

    Vec3 startPos_;
    Vec3 fromForward_;
    Vec3 toFoward_;
};

} // namespace velmora
