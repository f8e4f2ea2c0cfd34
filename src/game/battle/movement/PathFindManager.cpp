/*
 * Finds paths for a battle's units on a timer and walks them between refreshes. FindPathAll
 * rebuilds `movingUnits_` from nothing; Move steps those units, drops the ones that are done and
 * then parts the crowd, walking or not. PlanWaypoints bends the paths of the latest FindPathAll,
 * so it must run after one, and the next one discards its bends.
 */
#include "game/battle/movement/PathFindManager.h"

#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/UnitTables.h"

namespace velmora {
namespace {

/// Ground that a unit stands on, or is going to.
struct Claim {
    Vec3 position;
    float radius;
};

// Circles that just touch count as a clash: two of radius 0.5 must stand more than 1 apart.
bool IsUnclaimed(const std::vector<Claim>& claims, Vec3 point, float radius) {
    return std::ranges::all_of(
        claims, [&](const Claim& claim) { return Distance(claim.position, point) > claim.radius + radius; });
}

/// Finds a unit a free place on the ring around its target, as near as may be to where it would arrive.
Vec3 PlanStop(Unit& unit, const std::vector<Claim>& claims) {
    constexpr int kSearchStep = 20;

    PathFindInfo& info = unit.pathFindInfo;
    const float reach = unit.attackRangeForMove() + info.moveTargetUnitBase->unitStatus->sizeRadius;
    // The last corner before the target, or the start on a straight path. The path must hold two
    // points, which PlanWaypoints checks.
    const Vec3 corner = info.path[info.path.size() - 2];
    const Vec3 spoke = Normalized(corner - info.targetPos) * reach;
    const Vec3 stop = Distance(corner, info.targetPos) <= reach ? corner : info.targetPos + spoke;
    if (IsUnclaimed(claims, stop, info.sizeForWaypoint))
        return stop;

    // Tries 20 degrees to either side of the spoke, then 40, up to 180, and at each step takes the
    // free side nearer the corner.
    for (int angle = kSearchStep; angle <= 180; angle += kSearchStep) {
        std::optional<Vec3> best;
        for (const int turn : {angle, -angle}) {
            const Vec3 place = info.targetPos + AngleAxis(static_cast<float>(turn), kUp) * spoke;
            if (IsUnclaimed(claims, place, info.sizeForWaypoint) &&
                (!best || Distance(corner, place) < Distance(corner, *best)))
                best = place;
        }
        if (best) {
            info.path.insert(info.path.end() - 1, *best);
            info.RecalcMoveDistance();
            return *best;
        }
    }
    // With the whole ring taken, the unit shares the first place rather than go without one.
    return stop;
}

} // namespace

void PathFindManager::Update(float deltaTime) {
    leftTimeToRefresh_ -= deltaTime;
    if (leftTimeToRefresh_ <= 0)
        RefreshPathFind();
}

void PathFindManager::RefreshPathFind() {
    leftTimeToRefresh_ = PathFindRefreshTime;
    FindPathAll();
}

void PathFindManager::FindPathAll() {
    movingUnits_.clear();
    ForEachUnit(battle_.unitManager->allUnitList, [this](Unit& unit) {
        if (battle_.autoMoveOn || unit.teamType != TeamType::enemy)
            FindPath(unit);
    });
}

void PathFindManager::FindPath(Unit& unit) {
    PathFindInfo& info = unit.pathFindInfo;
    info.Init();
    info.RefreshMoveTarget();
    if (info.needToMove) {
        movingUnits_.push_back(&unit);
        info.FindOriginalPath();
    }
}

void PathFindManager::Move(const std::function<void()>& meanwhile) {
    // All units step before any is checked, so that the distance to a target that also walks is
    // measured from where both end up.
    ForEachUnit<Unit::PathReads>(movingUnits_, [](Unit& unit) { unit.pathFindInfo.Move(unit.deltaTime); });
    ForEachUnit<Unit::PathReads>(movingUnits_, [](Unit& unit) {
        if (unit.pathFindInfo.needToMove)
            unit.pathFindInfo.CheckMoveEnd();
    });
    std::erase_if(movingUnits_, [](const Unit* unit) { return !unit->pathFindInfo.needToMove; });

    // Ground monsters make way for one another, and heroes keep apart so that the squad reads as one.
    easeOffUnits_.clear();
    for (Unit* unit : battle_.unitManager->allUnitArray)
        if (unit->teamType == TeamType::player || (unit->teamType == TeamType::enemy && !unit->unitData->isFlying))
            easeOffUnits_.push_back(unit);
    battle_.unitManager->EaseOffUnitCollision(easeOffUnits_, true, meanwhile);
}

void PathFindManager::StopMoving(Unit& unit) {
    if (std::erase(movingUnits_, &unit) > 0)
        unit.pathFindInfo.needToMove = false;
}

void PathFindManager::PlanWaypoints() {
    std::vector<Unit*> byArrival = movingUnits_;
    // Whoever has the least way left to come into range picks first: a path of 10 with a range of
    // 6 goes before one of 7 with a range of 1.
    std::ranges::stable_sort(byArrival, {}, [](const Unit* unit) {
        return unit->pathFindInfo.originalMoveDistance - unit->attackRangeForMove();
    });
    for (const TeamType team : {TeamType::player, TeamType::enemy}) {
        // Claims start afresh for each team, so foes do not bar each other's places. Units at rest
        // claim first, then each walker sees the claims of those before it.
        std::vector<Claim> claims;
        for (const UnitPtr& unit : battle_.unitManager->TeamList(team))
            if (!unit->pathFindInfo.needToMove)
                claims.push_back({unit->pathFindInfo.startPos, unit->pathFindInfo.sizeForWaypoint});
        for (Unit* unit : byArrival) {
            const PathFindInfo& info = unit->pathFindInfo;
            if (unit->teamType == team && info.path.size() >= 2 && !info.IsHeadingForSeat())
                claims.push_back({PlanStop(*unit, claims), info.sizeForWaypoint});
        }
    }
}

} // namespace velmora
