/*
 * Picks where one unit walks and steps it there. A refresh runs Init, RefreshMoveTarget and
 * FindOriginalPath in that order: the first takes the unit's place as the start and empties the
 * path, the second chooses a destination, the third fills the path. Move then follows it frame by
 * frame. `needToMove` links them: a target in reach, a failed search or the path's end clears it,
 * and Move does nothing until a refresh sets it again.
 */
#include "game/battle/movement/PathFindInfo.h"

#include "game/battle/Battle.h"
#include "game/battle/interactable/BattleInteractable.h"
#include "game/battle/movement/VirtualCatMoveAgent.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/unit/Unit.h"
#include "game/data/BattleConfigData.h"
#include "game/data/Defines.h"
#include "game/data/StageTables.h"
#include "game/data/UnitTables.h"

namespace velmora {
namespace {

constexpr float kSeatReach = 0.5f;
/// A unit walks this much further than it must, so that its target is safely in range.
constexpr float kReachMargin = 0.1f;
constexpr float kCornerReach = 0.1f;

} // namespace

PathFindInfo::PathFindInfo(Unit& unit)
    : navMeshLayer(unit.unitData->isFlying ? Defines::FlyUnitMask : Defines::DefaultAreaMask), unit_(unit) {}

void PathFindInfo::Init() {
    startPos = nowPos = unit_.Postion();
    originalMoveDistance = 0;
    path.clear();
    moveStartPointIndex_ = 0;
    sizeForWaypoint = unit_.unitStatus->sizeRadius;
}

void PathFindInfo::RefreshMoveTarget() {
    Unit* destination = ChooseDestination();
    if (moveTargetUnitBase.get() != destination)
        moveTargetUnitBase = destination ? destination->shared_from_this() : nullptr;
    needToMove = destination != nullptr;
    if (destination) {
        targetPos = destination->Postion();
        CheckMoveEnd();
    }
}

// A steered hero passes over any foe and makes for its seat. Otherwise a foe comes first, then for
// a hero the thing to interact with, then the seat. Null, for a unit with none of these or one
// held still by a skill, means no walk.
Unit* PathFindInfo::ChooseDestination() {
    const bool isHero = unit_.IsPlayerTeam();
    const bool isSteered = isHero && unit_.battle->moveAgent->isMoving;
    if (isSteered) {
        unit_.moveTargetUnitBase = nullptr;
    } else {
        unit_.RefreshTarget();
        if (isHero && !unit_.targetUnitBase)
            unit_.moveTargetUnitBase = unit_.interactTarget ? unit_.interactTarget->unit.get() : nullptr;
    }
    if ((unit_.usingSkill || unit_.usingDirecting) && !BattleConfigData::Instance().isMoveableWhenUseSkill)
        return nullptr;

    const Handle<Unit> foe = isHero && unit_.usingSkill ? unit_.usingSkill->targetUnitBase : unit_.targetUnitBase;
    if (foe && !isSteered)
        return foe.Get();
    return unit_.moveTargetUnitBase ? unit_.moveTargetUnitBase.Get() : unit_.controlBattleTeamPosUnit.get();
}

bool PathFindInfo::IsHeadingForSeat() const {
    return moveTargetUnitBase && moveTargetUnitBase == unit_.controlBattleTeamPosUnit;
}

// Needs a target. Distances run centre to centre, so the target's own radius is added: a range of
// 2 against a radius of 0.5 gives 2 + 0.5 - 0.1 = 2.4.
float PathFindInfo::Reach() const {
    if (IsHeadingForSeat())
        return kSeatReach;
    const BattleInteractable* thing = unit_.interactTarget.Get();
    const bool hitsByHand = thing && thing->unit == moveTargetUnitBase && !thing->data->isCanUseSkill;
    const float range = hitsByHand ? thing->CloseToHitDistance() : unit_.attackRangeForMove();
    return range + moveTargetUnitBase->unitStatus->sizeRadius - kReachMargin;
}

void PathFindInfo::CheckMoveEnd() {
    if (!moveTargetUnitBase)
        return;
    const Vec3 toTarget = moveTargetUnitBase->Postion() - unit_.Postion();
    if (Length(toTarget) <= Reach()) {
        needToMove = false;
        SetlookDir(Normalized(toTarget));
    }
}

void PathFindInfo::FindOriginalPath() {
    // With `needToMove` already false the search is skipped, and the path stays as Init left it,
    // empty and of length 0.
    needToMove = needToMove && Navigation::FindPath(startPos, targetPos, navMeshLayer, path);
    RecalcMoveDistance();
}

void PathFindInfo::RecalcMoveDistance() {
    originalMoveDistance = 0;
    for (size_t i = 1; i < path.size(); ++i)
        originalMoveDistance += Distance(path[i - 1], path[i]);
}

float PathFindInfo::Speed() const {
    if (!unit_.controlBattleTeamPosUnit || !moveTargetUnitBase)
        return unit_.unitStatus->moveSpeed;
    // A hero hurries the more, the further it has fallen behind its seat.
    const BattleConfigData& config = BattleConfigData::Instance();
    // On the way to anything but its seat a hero has no lag and walks at the lowest speed; a lag
    // of half `maxSpeedDistance` gives the speed midway between the two.
    const float lag = IsHeadingForSeat() ? Distance(unit_.Postion(), moveTargetUnitBase->Postion()) : 0;
    return Lerp(config.minSpeedOnJoystickMove, config.maxSpeedOnJoystickMove, lag / config.maxSpeedDistance);
}

void PathFindInfo::Move(float deltaTime) {
    SceneObject* body = unit_.Body();
    if (!needToMove || !body || moveStartPointIndex_ + 1 >= path.size())
        return;
    const Vec3 next = path[moveStartPointIndex_ + 1];
    // `nowPos` is the place at the last refresh, not the body's, so the heading to a corner holds
    // steady in between.
    const Vec3 direction = Normalized(next - nowPos);
    PlaceOnGround(*body, body->Position() + direction * (Speed() * deltaTime), navMeshLayer);
    SetlookDir(direction);

    if (SqrLength(next - nowPos) < kCornerReach * kCornerReach) {
        body->SetPosition(next);
        // On a path of three points the first corner leaves 2 < 3, so the walk goes on; the next
        // makes it 3 < 3 and ends it.
        needToMove = ++moveStartPointIndex_ + 1 < path.size();
    }
}

void PathFindInfo::SetlookDir(Vec3 lookDir) {
    if (const SceneObject* body = unit_.Body(); body && turn_.Aim(*body, lookDir))
        turn_.Start(LookAtTime);
}

void PathFindInfo::UpdateLookDir(float deltaTime) {
    if (SceneObject* body = unit_.Body())
        turn_.Update(*body, deltaTime);
}

} // namespace velmora
