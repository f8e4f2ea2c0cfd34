/*
 * Flies one spawned object through one or more legs and raises triggers on the way. Init fixes the
 * ends of the first leg, derives the flight time and creates the object. Update spends the frame
 * in Fly, whose steps run MoveStep and then Tick; when time is up or the target is touched,
 * StartNextLeg takes another unit from nextTargets_ or the node ends. createPos_, targetPos_ and
 * playTime describe the current leg, while didTriggerUnitBases_ is kept across legs.
 */
#include "game/battle/skill/node/BattleSkillNode_BattleObject.h"

#include "game/battle/BattleObject.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/node/Placement.h"
#include "game/battle/skill/script/HealChainScript.h"
#include "game/battle/unit/Unit.h"
#include "game/services/ResourceManager.h"
#include "game/services/VelmoraManager.h"
#include "game/utility/SceneUtility.h"

namespace velmora {
namespace {

/// An object that looks for units moves no further than this between two looks.
constexpr float kLongestSubStep = 0.1f;
constexpr float kSlowestFlight = 0.5f;

/// For a unit that has given its model back, the place where it fell.
Vec3 MarkerPoint(Handle<Unit> unit, UnitMarkerType marker) {
    const ObjectHandle object = Placement::Marker(unit, marker);
    return object ? object->Position() : unit->Postion();
}

} // namespace

Handle<Unit> BattleSkillNode_BattleObject::OriginUnit() const {
    using enum SkillNodeData::NodeTargetType;
    switch (nodeData.createOriginUnitType) {
    case Self: return unitBase;
    case SkillUseTarget: return skill->targetUnitBase;
    case TriggerSender: return sendUnitBase;
    default: Fail("an object cannot start from {}", EnumName(nodeData.createOriginUnitType));
    }
}

Vec3 BattleSkillNode_BattleObject::StartPoint() const {
    const Vec3 local = nodeData.createPos + nodeData.createOffset;
    const ObjectHandle origin = Placement::Body(OriginUnit());
    // Without a body there is no rotation to apply, so the offset is added along the world's axes.
    Vec3 point = origin ? origin->LocalToWorld(local) : OriginUnit()->Postion() + local;
    point += Placement::TowardTarget(*this, nodeData.createForwardAmount);

    // The shift goes behind the skill's target even if the object starts from another unit: a
    // sizeRadius of 0.5 moves the point back by 1.
    const ObjectHandle aimedAt = Placement::Body(skill->targetUnitBase);
    if (aimedAt && nodeData.additionalOffsetType == SkillNodeData::AdditionalOffsetType::BackOfUnit)
        point -=
            Placement::GroundDirection(kZero, aimedAt->Forward()) * 2.f * skill->targetUnitBase->unitStatus->sizeRadius;
    return point;
}

// Needs createPos_ to be set. For SayaSkillTarget it also fills nextTargets_ and takes the first
// unit off, leaving the rest for StartNextLeg; with nobody to reach, the goal is the start point.
Vec3 BattleSkillNode_BattleObject::EndPoint() {
    switch (nodeData.targetPositionType) {
    case Destination::UseMoveAmount: return createPos_ + Placement::Body(unitBase)->Forward() * nodeData.moveAmount;
    case Destination::FloorPositionOfTarget: return sendUnitBase->Postion();
    case Destination::DontMove: return createPos_;
    case Destination::OffsetOfSelf: return unitBase->Postion() + nodeData.targetOffset;
    case Destination::HeadPositionOfTarget: return MarkerPoint(sendUnitBase, UnitMarkerType::Head);
    case Destination::SayaSkillTarget: {
        nextTargets_ = HealChainScript::GetOrderedTargets(*skill);
        const Handle<Unit> first = TakeNextTarget();
        return first ? MarkerPoint(first, UnitMarkerType::HitPoint) : createPos_;
    }
    default: return MarkerPoint(sendUnitBase, UnitMarkerType::HitPoint);
    }
}

void BattleSkillNode_BattleObject::Init() {
    targetUnitBase_ = sendUnitBase;
    createPos_ = StartPoint();
    targetPos_ = EndPoint();
    posCurve_ = nodeData.posCurve.ToAnimationCurve();
    offsetCurves_ = {nodeData.addOffsetCurveX.ToAnimationCurve(), nodeData.addOffsetCurveY.ToAnimationCurve(),
                     nodeData.addOffsetCurveZ.ToAnimationCurve()};
    if (GoesTo(Destination::WaitAndChaseTarget))
        leftMoveWaitTime_ = nodeData.moveWaitTime;
    // The speed divides both the flight time and the step length in Fly, so zero must not remain.
    // A way of 10 at speed 20 takes 0.5 seconds.
    if (nodeData.moveSpeed <= 0)
        nodeData.moveSpeed = kSlowestFlight;
    playTimeLength =
        SenderLengthOr(GoesTo(Destination::DontMove) ? nodeData.playTimeLength
                                                     : Distance(createPos_, targetPos_) / nodeData.moveSpeed);
    // In other modes ticksLeft_ stays 0, which keeps Tick silent. A leftTickTime_ of 0 raises the
    // first trigger in the first step.
    if (nodeData.raiseTriggerType == TriggerMode::Tick) {
        leftTickTime_ = nodeData.startUseTick ? 0 : nodeData.raiseTriggerTick;
        ticksLeft_ = nodeData.raiseTriggerTickMaxCount;
    }

    battleObjectTrans = ResourceManager::Instance->CreateBattleObject(GetBattleType(), nodeData.prefabPath);
    battleObjectTrans->SetPosition(createPos_);
    SetRotation();
    Placement::ChooseLook(*battleObjectTrans, *skill);
    VLUtility::ClearParticles(battleObjectTrans);
    battleObject = std::make_shared<BattleObject>(*unitBase, nodeData.prefabPath, battleObjectTrans);

    // The script and the trigger receive the object, so they come after it is placed, turned and
    // wrapped.
    if (nodeData.sendToScriptWithCreate && skill->skillScript)
        skill->skillScript->OnBattleObjectCreated(*this);
    if (!nodeData.raiseOnCreateTrigger.empty())
        Raise(nodeData.raiseOnCreateTrigger, sendUnitBase, battleObject);
}

void BattleSkillNode_BattleObject::SetRotation() {
    using enum SkillNodeData::RotType;
    const Quat rotation = nodeData.rotType == EulerXYZ ? nodeData.rot.ToQuaternion() : kNoRotation;
    if (nodeData.rotType != LocalEulerXYZ)
        Placement::Turn(*battleObjectTrans, *this, nodeData.rotType, targetPos_ - createPos_, rotation);
    if (GoesTo(Destination::WaitAndChaseTarget))
        Placement::Turn(*battleObjectTrans, *this, UnitLookDirection, kZero, kNoRotation);
}

bool BattleSkillNode_BattleObject::Update(float deltaTime) {
    // The wait ignores the deltaTime passed in, and its overshoot is not flown: a wait of 0.05 in
    // frames of 0.02 takes three frames, and flight begins in the fourth.
    if (leftMoveWaitTime_ > 0) {
        leftMoveWaitTime_ -= VelmoraManager::Instance->deltaTime;
        return true;
    }
    const bool asksScript = GoesTo(Destination::HyurNextTarget);
    // For HyurNextTarget, a missing or dead target skips the flight and goes straight to the
    // script.
    if (!asksScript || (targetUnitBase_ && targetUnitBase_->IsAlive())) {
        Fly(deltaTime);
        if (playTime < playTimeLength && !collisionWithTarget_)
            return true;
    }
    if (asksScript && skill->skillScript)
        skill->skillScript->OnTrigger({nullptr, battleObject, "OnFindTarget", shared_from_this()});
    // Only SayaSkillTarget fills nextTargets_, so the other destinations end here.
    return StartNextLeg();
}

void BattleSkillNode_BattleObject::Fly(float deltaTime) {
    const bool needsSubSteps = nodeData.raiseTriggerType != TriggerMode::MoveEnd;
    // A step lasts as long as 0.1 units take at moveSpeed, so that units on the way are not jumped
    // over: at speed 20 that is 0.005 seconds, or about four steps in a frame of 0.02. MoveEnd
    // looks for no units and takes the frame in one step.
    const float longestStep = needsSubSteps ? kLongestSubStep / nodeData.moveSpeed : deltaTime;
    for (float left = deltaTime; left > 0; left -= longestStep) {
        const float step = std::min(left, longestStep);
        playTime += step;
        if (!GoesTo(Destination::DontMove))
            MoveStep();
        Tick(step);
    }
}

void BattleSkillNode_BattleObject::Tick(float deltaTime) {
    if (ticksLeft_ <= 0)
        return;
    leftTickTime_ -= deltaTime;
    if (leftTickTime_ > 0)
        return;
    --ticksLeft_;
    // The clock restarts at the full interval; time overshot in this step is not carried over.
    leftTickTime_ = nodeData.raiseTriggerTick;
    Raise(nodeData.raiseTrigger, targetUnitBase_, battleObject);
}

void BattleSkillNode_BattleObject::MoveStep() {
    // A target that loses its body leaves its last known point as the goal. The flight time is not
    // adjusted, so the object speeds up when its target runs away.
    if (GoesTo(Destination::ChaseTarget) && Placement::Body(targetUnitBase_))
        targetPos_ = MarkerPoint(targetUnitBase_, UnitMarkerType::HitPoint);
    const float time = Progress();
    const float way = posCurve_.Evaluate(time);
    const Vec3 offset(offsetCurves_[0].Evaluate(time), offsetCurves_[1].Evaluate(time),
                      offsetCurves_[2].Evaluate(time));
    const Vec3 position = LerpUnclamped(createPos_, targetPos_, way) + offset;
    battleObjectTrans->SetPosition(position);
    if (nodeData.rotType == SkillNodeData::RotType::ToTargetDir || GoesTo(Destination::WaitAndChaseTarget))
        battleObjectTrans->SetForward(Normalized(targetPos_ - createPos_));

    if (nodeData.moveEndWithCol && !collisionWithTarget_ && targetUnitBase_) {
        // Only ground distance counts, so the height of the hit point does not prevent contact: a
        // radius of 0.5 and a margin of 0.3 reach 0.8.
        const float reach = targetUnitBase_->unitStatus->physicsSizeRadius + nodeData.moveEndMarginDist;
        collisionWithTarget_ = Length((targetPos_ - position) * Vec3(1, 0, 1)) <= reach;
    }
    if (way >= 1 || collisionWithTarget_)
        Arrive();
    else if (nodeData.raiseTriggerType == TriggerMode::OncePerUnitCollision)
        TouchUnitsOnTheWay();
}

void BattleSkillNode_BattleObject::Arrive() {
    if (nodeData.raiseTriggerType != TriggerMode::MoveEnd)
        return;
    // A chain numbers its triggers by the units reached so far, so a raiseTrigger of Hit becomes
    // Hit1, then Hit2. MarkTriggered adds the unit before the size is read, so counting starts at
    // 1.
    if (!GoesTo(Destination::SayaSkillTarget))
        Raise(nodeData.raiseTrigger, targetUnitBase_, battleObject);
    else if (MarkTriggered(targetUnitBase_))
        Raise(nodeData.raiseTrigger + std::to_string(didTriggerUnitBases_.size()), targetUnitBase_, battleObject);
}

void BattleSkillNode_BattleObject::TouchUnitsOnTheWay() {
    for (const Handle<Unit> unit : skill->FindSubTargets(nodeData.raiseTriggerFilterIndex, battleObject.get())) {
        if (MarkTriggered(unit)) {
            // Setting the flag does not leave the loop, so every new unit found in this step still
            // gets its trigger; later steps look for none, because MoveStep then goes to Arrive.
            collisionWithTarget_ |= nodeData.moveEndWithCol;
            Raise(nodeData.raiseTrigger, unit, battleObject);
        }
    }
}

bool BattleSkillNode_BattleObject::MarkTriggered(Handle<Unit> unit) {
    if (std::ranges::count(didTriggerUnitBases_, unit) > 0)
        return false;
    didTriggerUnitBases_.push_back(unit);
    return true;
}

Handle<Unit> BattleSkillNode_BattleObject::TakeNextTarget() {
    std::erase_if(nextTargets_, [](Handle<Unit> unit) { return !Placement::Body(unit); });
    if (nextTargets_.empty())
        return nullptr;
    const Handle<Unit> next = nextTargets_.front();
    nextTargets_.erase(nextTargets_.begin());
    return next;
}

bool BattleSkillNode_BattleObject::StartNextLeg() {
    const Handle<Unit> next = TakeNextTarget();
    if (!next)
        return false;
    targetUnitBase_ = next;
    // The new leg starts where the object really is, which a touch may have left short of
    // targetPos_.
    createPos_ = battleObjectTrans->Position();
    targetPos_ = MarkerPoint(next, UnitMarkerType::HitPoint);
    collisionWithTarget_ = false;
    playTime = 0;
    playTimeLength = Distance(createPos_, targetPos_) / nodeData.moveSpeed;
    return true;
}

void BattleSkillNode_BattleObject::Destroy() {
    if (std::exchange(destroyed, true))
        return;
    if (GoesTo(Destination::SayaSkillTarget))
        Log::Info("SayaSkill End");
    // Fly does not call MoveStep for DontMove, so this is the call that can reach Arrive and raise
    // the trigger. The trigger passes battleObject on, so this precedes the kill.
    if (GoesTo(Destination::DontMove) && nodeData.raiseTriggerType == TriggerMode::MoveEnd && battleObjectTrans)
        MoveStep();
    if (skillEnd)
        skill->OnBattleObjectNodeEnd(*this);
    std::exchange(battleObject, nullptr)->Kill();
    battleObjectTrans = nullptr;
}

} // namespace velmora
