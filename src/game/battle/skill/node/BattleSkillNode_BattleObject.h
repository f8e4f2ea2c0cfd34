#pragma once

#include "engine/core/Curve.h"
#include "game/battle/skill/node/BattleSkillNode.h"
#include "game/battle/unit/SceneUnitInfo.h"
#include "game/utility/SerializableValues.h"

namespace velmora {

struct SkillNodeData_BattleObject : SkillNodeData {
    SkillNodeData_BattleObject()
        : SkillNodeData(SkillNodeType::BattleObject, {.destroyWithSkillEnd = false,
                                                      .destroyWithUnitDead = false,
                                                      .startTime = 1,
                                                      .playTimeType = PlayTimeType::DontUse}) {}

    std::string prefabPath;
    /// The unit in whose space the start point is given.
    NodeTargetType createOriginUnitType = NodeTargetType::Self;
    UnitMarkerType createOriginType = UnitMarkerType::UnitPosition;
    AdditionalOffsetType additionalOffsetType = AdditionalOffsetType::None;
    Vec3 createPos;
    Vec3 createOffset;
    float createForwardAmount = 0;
    TargetPositionType targetPositionType = TargetPositionType::ChaseTarget;
    float moveAmount = 5;
    /// The flight ends on reaching the target's body, or the first unit that it finds on its way.
    bool moveEndWithCol = true;
    float moveEndMarginDist = 0.3f;
    float moveSpeed = 20;
    Vec3 targetOffset;
    RotType rotType = RotType::MoveDirection;
    sQuaternion rot;
    /// The share of the way, and offsets in the world's axes, by the share of the time.
    sAnimationCurve posCurve;
    sAnimationCurve addOffsetCurveX;
    sAnimationCurve addOffsetCurveY;
    sAnimationCurve addOffsetCurveZ;
    BattleObjectRaiseTriggerType raiseTriggerType = BattleObjectRaiseTriggerType::MoveEnd;
    std::string raiseTrigger;
    float raiseTriggerTick = 1;
    int raiseTriggerTickMaxCount = 3;
    bool startUseTick = false;
    int raiseTriggerFilterIndex = 0;
    float moveWaitTime = 0;
    std::string raiseOnCreateTrigger;
    bool sendToScriptWithCreate = false;
    std::string onTriggerByUnitName;

    ENGINE_DERIVED_FIELDS(SkillNodeData, prefabPath, createOriginUnitType, createOriginType, additionalOffsetType,
                          createPos, createOffset, createForwardAmount, targetPositionType, moveAmount, moveEndWithCol,
                          moveEndMarginDist, moveSpeed, targetOffset, rotType, rot, posCurve, addOffsetCurveX,
                          addOffsetCurveY, addOffsetCurveZ, raiseTriggerType, raiseTrigger, raiseTriggerTick,
                          raiseTriggerTickMaxCount, startUseTick, raiseTriggerFilterIndex, moveWaitTime,
                          raiseOnCreateTrigger, sendToScriptWithCreate, onTriggerByUnitName);
};

/// Sends one object along curves to a point or a unit, or keeps it in place for a while. It raises its trigger
/// on arrival, for each unit that it passes or on a clock, and by default it outlives its use.
class BattleSkillNode_BattleObject : public BattleSkillNodeOf<SkillNodeData_BattleObject> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override;
    bool Update(float deltaTime) override;
    void Destroy() override;

    std::shared_ptr<BattleObject> battleObject;
    ObjectHandle battleObjectTrans;

private:
    using Destination = SkillNodeData::TargetPositionType;
    using TriggerMode = SkillNodeData::BattleObjectRaiseTriggerType;

    bool GoesTo(Destination destination) const { return nodeData.targetPositionType == destination; }
    Handle<Unit> OriginUnit() const;
    Vec3 StartPoint() const;
    Vec3 EndPoint();
    void SetRotation();
    void Fly(float deltaTime);
    void MoveStep();
    void Tick(float deltaTime);
    void Arrive();
    void TouchUnitsOnTheWay();
    /// False when the unit has had its trigger from this object already.
    bool MarkTriggered(Handle<Unit> unit);
    /// The next unit of a chain that can still be flown to; unset at its end.
    Handle<Unit> TakeNextTarget();
    bool StartNextLeg();

    Vec3 createPos_;
    Vec3 targetPos_;
    Handle<Unit> targetUnitBase_;
    Curve posCurve_;
    std::array<Curve, 3> offsetCurves_;
    std::vector<Handle<Unit>> didTriggerUnitBases_;
    std::vector<Handle<Unit>> nextTargets_;
    bool collisionWithTarget_ = false;
    float leftTickTime_ = 0;
    int ticksLeft_ = 0;
    float leftMoveWaitTime_ = 0;
};

} // namespace velmora
