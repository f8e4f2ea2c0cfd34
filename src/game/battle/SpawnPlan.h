#pragma once

#include "game/battle/BattleInfo.h"

namespace velmora {

struct MonsterSetData;
struct WaveData;

/// What a wave row spawns, and where: its spawns go round its monster set and round its points.
class SpawnPlan {
public:
    /// Puts the points in the row's order. Throws when there is no point or the set is unknown.
    SpawnPlan(const WaveData& wave, std::vector<ObjectHandle> points);

    const MonsterSetData& Entry(int spawn) const { return *(*entries_)[spawn % entries_->size()]; }
    ObjectHandle Point(int spawn) const { return points_[spawn % points_.size()]; }
    Vec3 Centre() const;
    BattleUnitInfo MakeUnit(const MonsterSetData& entry, Vec3 position, float yaw) const;

private:
    const WaveData* wave_;
    const std::vector<const MonsterSetData*>* entries_;
    std::vector<ObjectHandle> points_;
};

} // namespace velmora
