/*
 * Settles a wave's monster entries and point order once, at construction, so that later lookups
 * need only a spawn number. The wave row and the monster set are kept as pointers, so both must
 * outlive the plan. Centre is a plain average and does not depend on the order.
 */
#include "game/battle/SpawnPlan.h"

#include "engine/core/Random.h"
#include "game/data/DM.h"
#include "game/data/StageTables.h"

namespace velmora {

SpawnPlan::SpawnPlan(const WaveData& wave, std::vector<ObjectHandle> points)
    : wave_(&wave), points_(std::move(points)) {
    const auto& sets = DM::Instance->monsterSetData.enemySetDict;
    const auto set = sets.find(wave.monsterSet);
    if (set == sets.end())
        Fail("wave {} of {} names the unknown monster set \"{}\"", wave.waveIndex, wave.stageId, wave.monsterSet);
    // Point takes a remainder by the number of points and Centre divides by it, so an empty list
    // has to stop here.
    if (points_.empty())
        Fail("wave {} of {} has no spawn point", wave.waveIndex, wave.stageId);
    entries_ = &set->second;

    if (wave.spawnType == SpawnType::Desc)
        std::ranges::reverse(points_);
    if (wave.spawnType == SpawnType::Random) {
        // The keys are drawn before the sort, since drawing inside the comparison would give it no
        // consistent order.
        std::map<ObjectHandle, float> keys;
        for (const ObjectHandle& point : points_)
            keys[point] = Random::Value();
        std::ranges::stable_sort(points_, {}, [&](ObjectHandle point) { return keys[point]; });
    }
}

Vec3 SpawnPlan::Centre() const {
    Vec3 sum = kZero;
    for (const ObjectHandle& point : points_)
        sum += point->Position();
    return sum / static_cast<float>(points_.size());
}

BattleUnitInfo SpawnPlan::MakeUnit(const MonsterSetData& entry, Vec3 position, float yaw) const {
    BattleUnitInfo info;
    info.Init(std::make_shared<Packet_Unit>(entry.targetStrId, wave_->level, wave_->starType), 0, position, yaw,
              *wave_);
    return info;
}

} // namespace velmora
