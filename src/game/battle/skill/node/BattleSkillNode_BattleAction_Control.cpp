/*
 * Holds a unit under crowd control: marks its state, moves or hides it, and cleans up at the end.
 * StartCrowdControl records the action on the target and picks a step for the control type;
 * StartMovement stores that step in updateStep_ and sets the start and goal. The steps place the
 * unit through MoveTo, except Spin, which turns only the model. EndCrowdControl takes back the
 * record and the changes to the model, but does not return the unit to where it stood.
 */
#include "game/battle/skill/node/BattleSkillNode_BattleAction.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "game/battle/Battle.h"
#include "game/battle/movement/BattlePhysics.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/node/Placement.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/BattleConfigData.h"
#include "game/data/UnitTables.h"

namespace velmora {
namespace {

constexpr float kStunBlendTime = 0.1f;
constexpr float kSpinDegreesPerSecond = -720;
constexpr float kExplosionSpread = 15;
constexpr float kMaxExplosionDelay = 0.2f;

/// The animated part of a unit, below its root.
ObjectHandle ModelOf(Handle<Unit> unit) {
    return unit->sceneInfo && unit->sceneInfo->ani ? unit->sceneInfo->ani->Object() : nullptr;
}

// The axis is level and at right angles to the direction, so the random turn tilts it up or down
// by at most 15 degrees. A direction along kUp has a zero cross product, and kRight then serves as
// the axis.
Vec3 Scattered(Vec3 direction) {
    const Vec3 axis = Normalized(glm::cross(direction, kUp));
    return AngleAxis(Random::Range(-kExplosionSpread, kExplosionSpread), axis == kZero ? kRight : axis) * direction;
}

} // namespace

void BattleSkillNode_BattleAction::UpdateUnitStateInfo() {
    if (!battleActionCC || resisted_ || !sendUnitBase)
        return;
    const BattleActionCCData& control = *battleActionCC;
    UnitStateInfo& state = sendUnitBase->unitStateInfo;
    // Flags are merged with or, so a control that allows moving cannot lift the cantMove set by
    // another.
    state.stunAni |= control.stunAni;
    state.cantAttack |= control.cantAttack;
    state.cantSkill |= control.cantSkill;
    state.cantMove |= control.cantMove;
    state.isForceMoving |= control.isForceMoving;
    state.exile |= control.exile;
    state.stun |= control.ccType == CCType::stun;
    state.sleep |= control.ccType == CCType::sleep;
    state.silence |= control.ccType == CCType::silence;
    state.blind |= control.ccType == CCType::blind;
    if (control.taunt)
        state.tauntUnitBase = unitBase;
}

void BattleSkillNode_BattleAction::StartCrowdControl() {
    Unit& target = *sendUnitBase;
    // A refused record leaves the target's skill and animation and the play time untouched.
    if (!AddRecord() || !battleActionCC)
        return;
    // This stretches every control type, not only stuns: 2 seconds with a moreStunTime of 1.5
    // become 3.
    if (target.unitTypeData->moreStunTimeDefDown)
        playTimeLength *= target.unitTypeData->moreStunTime;
    if (const auto& use = target.usingSkill;
        use && (use->skillIndex == 0 ? battleActionCC->skill1CancelWhenHit : battleActionCC->skillCancelWhenHit))
        target.ReserveToEndSkill(true, false);
    if (battleActionCC->stunAni)
        target.PlayAni(BattleAnimationType::Stun, kStunBlendTime);

    switch (battleActionCC->ccType) {
    case CCType::whirl_float: {
        const Vec3 outward = Normalized(target.Postion() - unitBase->Postion());
        // Starts the orbit on the side where the target already stands: an outward direction of
        // (0, 0, 1) gives a quarter turn, and Orbit at time 0 then yields cosine 0 and sine 1.
        phaseOffset_ = std::atan2(outward.z, outward.x);
        return StartMovement(&BattleSkillNode_BattleAction::Orbit);
    }
    case CCType::whirl_explosion:
        delayTime_ = Random::Range(0.f, kMaxExplosionDelay);
        return StartMovement(&BattleSkillNode_BattleAction::Explode);
    case CCType::whirl_turn: return StartMovement(&BattleSkillNode_BattleAction::Spin);
    case CCType::whirl_attach: return AttachToFirstSeat();
    case CCType::hide:
        if (const ObjectHandle model = ModelOf(sendUnitBase))
            model->SetActive(false);
        return;
    default: return;
    }
}

void BattleSkillNode_BattleAction::EndCrowdControl() {
    if (!recorded_)
        return;
    sendUnitBase->RemoveBuff(*this);
    const ObjectHandle model = ModelOf(sendUnitBase);
    if (!model || !battleActionCC)
        return;
    if (battleActionCC->ccType == CCType::whirl_turn)
        model->SetLocalRotation(kNoRotation);
    else if (battleActionCC->ccType == CCType::whirl_attach && model != Placement::Body(sendUnitBase))
        model->SetParent(Placement::Body(sendUnitBase), false);
    else if (battleActionCC->ccType == CCType::hide)
        model->SetActive(true);
}

void BattleSkillNode_BattleAction::AttachToFirstSeat() {
    const auto& allies = GetBattle().unitManager->allyUnitList;
    const auto first =
        std::ranges::find(allies, 0, [](const auto& ally) { return ally->battleUnitInfo.positionIndex; });
    const ObjectHandle model = ModelOf(sendUnitBase);
    if (first == allies.end() || !model)
        return;
    const bool isOdd = sendUnitBase->battleUnitInfo.positionIndex % 2 != 0;
    const ObjectHandle side = Placement::Marker(&**first, isOdd ? UnitMarkerType::Right : UnitMarkerType::Left);
    // When the target is itself the unit in the first seat, the marker may hang below this very
    // model, and attaching to it would close a loop in the hierarchy.
    if (side && !side->IsBelow(model))
        model->SetParent(side, false);
}

// Reads startPos_, so StartMovement sets that first. By default the direction runs from the target
// to the caster, which is why knockback and whirl_explosion turn it round to push the target away.
Vec3 BattleSkillNode_BattleAction::MoveDirection() const {
    Vec3 direction;
    switch (nodeData.battleMoveDirType) {
    case BattleMoveDirType::ToTarget: direction = Normalized(skill->targetUnitBase->Postion() - startPos_); break;
    case BattleMoveDirType::ToBattleObject:
        direction = Normalized(Placement::SenderObject(*this)->Position() - startPos_);
        break;
    case BattleMoveDirType::ToForward: direction = Placement::Body(unitBase)->Forward(); break;
    default: direction = Normalized(unitBase->Postion() - startPos_);
    }
    if (Kind() == BattleActionType::whirl_explosion)
        return Scattered(-direction);
    return Kind() == BattleActionType::knockback ? -direction : direction;
}

void BattleSkillNode_BattleAction::StartMovement(Step step) {
    if (!Placement::Body(sendUnitBase))
        return;
    updateStep_ = step;
    curve_ = nodeData.curve.ToAnimationCurve();
    sendUnitBase->pathFindInfo.needToMove = false;
    startPos_ = nowPos_ = sendUnitBase->Postion();

    const Vec3 direction = MoveDirection();
    const float gap = Distance(startPos_, unitBase->Postion());
    const float casterWidth = 2 * unitBase->unitStatus->physicsSizeRadius;
    switch (nodeData.battleMoveType) {
    case BattleMoveType::Amount: goalPos_ = startPos_ + direction * distance; break;
    // With the direction toward the caster, a gap of 5 and a radius of 0.5, the goal lies 4 along,
    // 1 short of the caster; BackOfTarget gives 6, 1 beyond. The floor of 0.01 keeps a close
    // target from being sent backwards.
    case BattleMoveType::FrontOfTarget: goalPos_ = startPos_ + direction * std::max(gap - casterWidth, 0.01f); break;
    case BattleMoveType::BackOfTarget: goalPos_ = startPos_ + direction * (gap + casterWidth); break;
    case BattleMoveType::KnockbackOnX: goalPos_ = startPos_ + Vec3(1, direction.y, 0) * distance; break;
    }
}

void BattleSkillNode_BattleAction::MoveTo(Vec3 position) {
    nowPos_ = position;
    if (const ObjectHandle body = Placement::Body(sendUnitBase)) {
        body->SetPosition(position);
        sendUnitBase->isCarried = true;
    }
}

void BattleSkillNode_BattleAction::SlideTo(float progress) {
    Vec3 position = LerpUnclamped(startPos_, goalPos_, curve_.Evaluate(progress));
    // A dead unit flies on without this check, unless it is pulled to the centre. The layer is the
    // caster's, not the moved unit's.
    if (Kind() == BattleActionType::pull_center || sendUnitBase->IsAlive())
        position = GetBattle().battlePhysics->GetMoveablePos(nowPos_, position, unitBase->pathFindInfo.navMeshLayer);
    // A step shorter than 0.00001 ends the action, as when GetMoveablePos holds the unit in place.
    // The test has to come before MoveTo overwrites nowPos_.
    if (SqrLength(position - nowPos_) < 1e-10f)
        SetNeedToEnd();
    MoveTo(position);
}

void BattleSkillNode_BattleAction::Slide() {
    SlideTo(Progress());
}

void BattleSkillNode_BattleAction::Explode() {
    timeCount_ += Time::Delta();
    if (timeCount_ >= delayTime_)
        SlideTo(playTimeLength > 0 ? Clamp01((playTime - delayTime_) / playTimeLength) : 1);
}

void BattleSkillNode_BattleAction::Orbit() {
    const BattleConfigData& config = BattleConfigData::Instance();
    const float radius = config.whirlRadius + config.whirlRadiusCurve.Evaluate(phaseOffset_ + playTime);
    const float height = config.whirlHeight + config.whirlHeightCurve.Evaluate(phaseOffset_ + playTime);
    // One turn a second, round the caster's present position, so the orbit follows a caster that
    // moves.
    const float angle = phaseOffset_ + playTime * 2 * kPi;
    MoveTo(unitBase->Postion() + Vec3(std::cos(angle) * radius, height, std::sin(angle) * radius));
}

void BattleSkillNode_BattleAction::Spin() {
    if (const ObjectHandle model = ModelOf(sendUnitBase))
        model->SetLocalRotation(AngleAxis(kSpinDegreesPerSecond * playTime, kUp));
}

} // namespace velmora
