#pragma once

#include "game/battle/SpawnPlan.h"

namespace velmora {

/// One started wave line. It begins its spawns at the row's interval, and each of them shows an effect
/// for a second before the monster or object appears. Make it with std::make_shared.
class StageWaveInstance : public std::enable_shared_from_this<StageWaveInstance> {
public:
    StageWaveInstance(const StageWaveData& wave, Battle& battle);

    void Update(float deltaTime);
    /// Gives the layout of spawn points back to its pool.
    void Destroy();

    /// Every spawn has begun.
    bool IsFinished() const;
    /// Every spawn has appeared.
    bool IsNeedToDestroy() const;

    const StageWaveData& stageWaveData;
    int spawnCount = 0;
    int spawnedCount = 0;
    /// The time gathered toward the next spawn.
    float interval = 0;

private:
    void SpawnEnemy();
    static Routine StartSpawn(std::shared_ptr<StageWaveInstance> self, const MonsterSetData* entry, Vec3 position);
    void Appear(const MonsterSetData& entry, Vec3 position);
    float YawTowardSquad(Vec3 from) const;

    Handle<Battle> battle_;
    ObjectHandle positionObject_;
    SpawnPlan plan_;
    Vec3 avgPos_;
};

} // namespace velmora
