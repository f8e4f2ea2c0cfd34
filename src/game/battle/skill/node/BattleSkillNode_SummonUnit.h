#pragma once

#include "game/battle/skill/node/BattleSkillNode.h"

namespace velmora {

ENGINE_ENUM(SummonPositionType, Local, World);

struct SkillNodeData_SummonUnit : SkillNodeData {
    SkillNodeData_SummonUnit()
        : SkillNodeData(SkillNodeType::SummonUnit, {.destroyWithSkillEnd = false,
                                                    .destroyWithUnitDead = false,
                                                    .startTime = 1,
                                                    .playTimeType = PlayTimeType::DontUse}) {}

    float GetPlayTimeLength(const Unit&) override { return spawnInterval * spawnCount; }

    std::string heroStrId;
    bool dieWithParent = true;
    SummonPositionType summonPositionType = SummonPositionType::Local;
    /// A template whose children are the spawn points.
    std::string battlePositionPrefabPath;
    Vec3 createPos;
    Vec3 createOffset;
    int spawnCount = 1;
    float spawnInterval = 0;
    /// Tells the skill's script of each unit.
    bool isRaiseTrigger = false;
    std::string raiseTrigger;

    ENGINE_DERIVED_FIELDS(SkillNodeData, heroStrId, dieWithParent, summonPositionType, battlePositionPrefabPath,
                          createPos, createOffset, spawnCount, spawnInterval, isRaiseTrigger, raiseTrigger);
};

/// Calls units onto the caster's team, one after another, going round a set of spawn points.
class BattleSkillNode_SummonUnit : public BattleSkillNodeOf<SkillNodeData_SummonUnit> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override;
    bool Update(float deltaTime) override;
    void Destroy() override;

private:
    void SpawnUnit(const SceneObject& point);

    ObjectHandle positionObject_;
    int spawnedCount_ = 0;
    float spawnTimer_ = 0;
};

} // namespace velmora
