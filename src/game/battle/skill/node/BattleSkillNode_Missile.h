#pragma once

#include "game/battle/skill/node/BattleSkillNode.h"
#include "game/battle/skill/node/MissileObjectScript.h"
#include "game/battle/skill/node/MissileSpawnScript.h"
#include "game/battle/skill/node/SkillNodeData_Missile.h"

namespace velmora {

/// Fires volleys of missiles and steps them until the last is gone. A missile does no damage itself: each hit
/// raises a trigger with the unit that was hit, and the skill's other nodes do the rest.
class BattleSkillNode_Missile : public BattleSkillNodeOf<SkillNodeData_Missile> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override;
    bool Update(float deltaTime) override;
    /// Takes the missiles that are still in flight with it.
    void Destroy() override;

    bool IsFinished() const;
    /// They vanish at the next step.
    void RemoveAllMissile() { isSystemAbort_ = true; }
    /// Where the next volley starts; none when the unit it comes from has no model.
    std::optional<Vec3> SpawnPoint() const;
    void Fire(Vec3 position, Vec3 direction);

    /// The version that the awaken state chose, with the skill's parameters filled in.
    std::string prefabPath;
    const MissileTrigger* triggers = nullptr;
    int missileCount = 1;
    float missileFirstSpawnTime = 0;
    float missileSpawnInterval = 0.5f;
    float missileScale = 1;
    float missileMoveDistance = 1;
    float missileMoveSpeed = 1;
    int missilePierceCount = 1;
    float missileLifeTime = 1;
    float missileOffset = 0;
    float missileOffsetY = 0;
    bool isUseLifeTime = false;
    int trajectoryCount = 1;
    int trajectoryRotRange = 360;
    bool isShowCollider = false;
    float sendTriggerOnCycleTime = 999;

    /// In the order they were fired.
    std::vector<std::unique_ptr<MissileObjectScript>> missileObjectList;

private:
    void Resolve(const MissileOption& option);
    bool ShouldStopFiring() const;

    Handle<Unit> source_;
    MissileObjectType missileObjectType_ = MissileObjectType::Straight;
    std::unique_ptr<MissileSpawnScript> missileSpawn_;
    bool isSystemAbort_ = false;
};

} // namespace velmora
