#pragma once

#include "game/battle/BattleFwd.h"

#include <functional>

namespace velmora {

/// Refreshes the paths of a battle's units and walks them along.
class PathFindManager {
public:
    static constexpr float PathFindRefreshTime = 0.5f;

    explicit PathFindManager(Battle& battle) : battle_(battle) {}

    /// Refreshes every path when that is due.
    void Update(float deltaTime);
    void RefreshPathFind();
    void FindPathAll();
    /// Steps the moving units along their paths and parts the crowd. `meanwhile` runs while the crowd is parted, and
    /// may neither move a unit nor draw from the shared generator.
    void Move(const std::function<void()>& meanwhile = {});
    void StopMoving(Unit& unit);

    /// Bends the paths so that team mates who walk to one target come to stand apart.
    void PlanWaypoints();

private:
    void FindPath(Unit& unit);

    Battle& battle_;
    /// Registered units only: a kill takes its unit out through StopMoving.
    std::vector<Unit*> movingUnits_;
    std::vector<Unit*> easeOffUnits_;
    float leftTimeToRefresh_ = 0;
};

} // namespace velmora
