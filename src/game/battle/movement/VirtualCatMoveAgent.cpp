/*
 * Moves the squad's leader object and its seats, by joystick through Move or after a fighting hero
 * through FollowOnBattle, which gives way while `isMoving` is set. Both end in MoveTo, which puts
 * leader and seats on the ground. Move raises `isMoving` and ResetMoving lowers it, so the latter
 * must run each frame; the ground effect and the standing timer in Update read the flag as well.
 */
#include "game/battle/movement/VirtualCatMoveAgent.h"

#include "engine/scene/Templates.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/BattleConfigData.h"
#include "game/data/Defines.h"
#include "game/services/ResourceManager.h"

namespace velmora {
namespace {

constexpr std::string_view kSeatTemplate = "BG\\controlBattle\\ControlBattleSquardPosition";
constexpr std::string_view kGroundEffect = "BG\\controlBattle\\control_group_FX";

Vec3 MeanPosition(const std::vector<UnitPtr>& units) {
    Vec3 sum = kZero;
    for (const UnitPtr& unit : units)
        sum += unit->Postion();
    // An empty list divides by 1, not by 0.
    return sum / std::max(static_cast<float>(units.size()), 1.f);
}

} // namespace

VirtualCatMoveAgent::VirtualCatMoveAgent(Battle& battle, ObjectHandle leaderObject)
    : obj(leaderObject), battle_(battle), controlGroupFx_(Instantiate(Templates::Load(kGroundEffect), leaderObject)) {
    if (battle.Type() == BattleType::lobby)
        controlGroupFx_.code_obj_range_circle->SetActive(false);
    MakeChildren();
}

void VirtualCatMoveAgent::MakeChildren() {
    // Offsets and seats are filled in step, so one index serves both in MoveTo.
    for (const ObjectHandle& point : Templates::Load(kSeatTemplate)->Children()) {
        seatOffsets_.push_back(point->Position() * BattleConfigData::Instance().controlBattleUnitDistance);
        virtualCatList.push_back(ResourceManager::CreateVirtualChildCat(obj));
        virtualCatList.back()->SetLocalPosition(seatOffsets_.back());
    }
}

void VirtualCatMoveAgent::Update(float deltaTime) {
    turn_.Update(*obj, deltaTime);
    controlGroupFx_.ShowFx(isMoving);
    UpdateStanding(deltaTime);
}

void VirtualCatMoveAgent::UpdateStanding(float deltaTime) {
    if (!isUseStandingBuff) {
        stopTime = 0;
        isStandingTriggered_ = false;
        return;
    }
    const float timeToStand = BattleConfigData::Instance().timeToStand;
    stopTime = isMoving ? 0 : stopTime + deltaTime;
    // Acts only on a change, so the ability list is rebuilt once when the squad has stood long
    // enough and once when it moves off.
    if (const bool hasStood = !isMoving && stopTime > timeToStand; hasStood != isStandingTriggered_) {
        isStandingTriggered_ = hasStood;
        battle_.MakeAvailableAbilityList();
    }
    controlGroupFx_.UpdateBuffArea(stopTime / timeToStand);
}

void VirtualCatMoveAgent::Move(Vec3 dir, float deltaTime) {
    isMoving = true;
    // Outlasts one frame without input: ResetMoving counts 2 down to 1 at the end of this frame
    // and to 0 at the end of the next, unless Move has run again.
    leftMovingEndFrame_ = 2;
    dir = Normalized(dir);
    // Measured from the squad, not from `obj`, so the leader cannot run ever further ahead of
    // heroes that are held up.
    const Vec3 from = battle_.leader ? battle_.leader->Postion() : MeanPosition(battle_.unitManager->allyUnitList);
    MoveTo(from + dir * (BattleConfigData::Instance().virtualCatMoveSpeed * deltaTime));
    SetlookDir(dir);
}

void VirtualCatMoveAgent::MoveTo(Vec3 target) {
    PlaceOnGround(*obj, target, Defines::DefaultAreaMask);
    for (size_t i = 0; i < virtualCatList.size(); ++i) {
        SceneObject& seat = *virtualCatList[i];
        // Back to its own offset first, or each correction to the ground would add to the last.
        seat.SetLocalPosition(seatOffsets_[i]);
        PlaceOnGround(seat, seat.Position(), Defines::DefaultAreaMask);
    }
}

void VirtualCatMoveAgent::SetlookDir(Vec3 lookDir) {
    // A half turn takes `joystickRotSpeed` seconds, a quarter turn half of that.
    if (turn_.Aim(*obj, lookDir))
        turn_.Start(Angle(turn_.fromLookDir, turn_.toLookDir) / 180 * BattleConfigData::Instance().joystickRotSpeed);
}

bool VirtualCatMoveAgent::ResetMoving() {
    if (!isMoving || --leftMovingEndFrame_ > 0)
        return false;
    isMoving = false;
    return true;
}

Unit* VirtualCatMoveAgent::GetFollowUnits() const {
    Unit* closest = nullptr;
    // On equal ranges the later hero wins; an empty squad gives null.
    for (Unit* hero : battle_.unitManager->allyUnitArray)
        if (!closest || hero->attackRangeForMove() <= closest->attackRangeForMove())
            closest = hero;
    return closest;
}

void VirtualCatMoveAgent::FollowOnBattle(float deltaTime) {
    const Unit* hero = isMoving ? nullptr : GetFollowUnits();
    if (!hero || !hero->controlBattleTeamPosUnit)
        return;
    const PathFindInfo& walk = hero->pathFindInfo;
    const bool isBusy = hero->targetUnitBase || (walk.needToMove && !walk.IsHeadingForSeat());
    const Vec3 offSeat = hero->Postion() - hero->controlBattleTeamPosUnit->Postion();
    // In a frame of 0.02 seconds the leader trails by at most 6 * 0.02 = 0.12. It stays put while
    // the hero is within 1 of its seat.
    if (isBusy && Length(offSeat) >= 1)
        MoveTo(obj->Position() + ClampLength(offSeat, followMoveSpeed * deltaTime));
}

void VirtualCatMoveAgent::ToggleStandingBuff(bool isOn) {
    controlGroupFx_.ShowBuffArea(isOn);
    isUseStandingBuff = isOn;
}

void VirtualCatMoveAgent::SetLocalScale(Vec3 scale) {
    controlGroupFx_.code_obj_range_circle->SetLocalScale(scale);
}

void VirtualCatMoveAgent::OnLeaderChange(Unit* unit) {
    if (unit)
        controlGroupFx_.gameObject->SetParent(unit->sceneInfo->obj, false);
}

void VirtualCatMoveAgent::Destory() {
    Destroy(controlGroupFx_.gameObject);
}

} // namespace velmora
