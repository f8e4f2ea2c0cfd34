#pragma once

#include "game/battle/skill/node/SkillNodeData_Missile.h"

namespace velmora {

class BattleSkillNode_Missile;

/// Times the volleys of a missile node. Each pattern decides which way the missiles of a volley go.
class MissileSpawnScript {
public:
    explicit MissileSpawnScript(BattleSkillNode_Missile& node);
    virtual ~MissileSpawnScript() = default;

    /// At most one volley a step, with no catching up.
    void Update(float deltaTime);
    /// The volley that is due next is still fired, and is the last.
    void AbortMissileSpawn() { isAborted_ = true; }
    bool IsDone() const;

protected:
    virtual void SpawnMissileObject(Vec3 from, int volley, int missiles) = 0;

    BattleSkillNode_Missile& skillNode_;

private:
    bool isAborted_ = false;
    int spawnedMissileCount_ = 0;
    float waitingTime_;
};

std::unique_ptr<MissileSpawnScript> MakeMissileSpawn(MissileSpawnType type, BattleSkillNode_Missile& node);

} // namespace velmora
