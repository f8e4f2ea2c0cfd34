#pragma once

#include "engine/core/Json.h"
#include "game/utility/Prelude.h"

namespace velmora {

class Unit;

ENGINE_ENUM(SkillNodeType, Animation, BattleAction, SkillEnd, BattleObject, SummonUnit, CameraShake, ChangeMaterial,
            Effect, ChangeColor, ChangeEnvColor, LookAt, ObjectOnOff, SendTrigger, Sound, DamageEffect, Collider,
            SkillDirecting, TimeScale, MoveDirecting, Dialog, AniSetting, ControlBattleEvent, Missile, TargetArea,
            ChangeTarget, Count);

/// A value of a node that is either a literal or comes from the skill parameter `paramName`.
template <class T> struct ParamField {
    T value{};
    bool useParam = false;
    std::string paramName;

    ENGINE_FIELDS(useParam, value, paramName);
};

/// What a skill file says about one node: when it starts, whom it aims at and what ends it. Each node type
/// derives its own record, whose constructor sets that type's defaults. One object serves every use of the
/// skill by every unit, so the few writes into it last for the rest of the run.
class SkillNodeData {
public:
    ENGINE_NESTED_ENUM(Condition, None, Param);
    ENGINE_NESTED_ENUM(ConditionOperator, Equal, NotEqual, GreaterThan, LessThan, GreaterOrEqual, LessOrEqual);
    ENGINE_NESTED_ENUM(TriggerType, SkillStarting, AtTime, OnTrigger);
    ENGINE_NESTED_ENUM(PlayTimeType, Infinity, AnimationTimeLength, UseNodeTime, SoundTime, AnimatorTime,
                       TriggerSendNodeTime, DontUse, RealInfinity);
    ENGINE_NESTED_ENUM(NodeTargetType, Self, SkillUseTarget, TriggerSender, SubTargetFilter, Center);
    ENGINE_NESTED_ENUM(RotType, MoveDirection, ToTargetDir, UnitLookDirection, Billboard, EulerXYZ, LocalEulerXYZ,
                       BattleObjectRot, ToTargetDirHitByOtherSkill, Random);
    ENGINE_NESTED_ENUM(TargetPositionType, UseMoveAmount, PositionOfTarget, ChaseTarget, FloorPositionOfTarget,
                       DontMove, OffsetOfSelf, HeadPositionOfTarget, WaitAndChaseTarget, HyurNextTarget,
                       SayaSkillTarget);
    ENGINE_NESTED_ENUM(BattleObjectRaiseTriggerType, OncePerUnitCollision, MoveEnd, Tick);
    ENGINE_NESTED_ENUM(AdditionalOffsetType, None, BackOfUnit);

    SkillNodeData() = default;
    virtual ~SkillNodeData() = default;

    /// The seconds that a use allows for the node when it plans its own length.
    virtual float GetPlayTimeLength(const Unit&) { return 0; }

    SkillNodeType nodeType = SkillNodeType::Animation;
    bool enable = true;
    std::string nodeTagName;
    /// Runs only for a hero whose private equipment has a star.
    bool privateWeapon = false;
    bool destroyWithSkillEnd = true;
    /// Ends with the unit it is aimed at.
    bool destroyWithUnitDead = true;
    bool destroyWhenCasterUnitDead = false;
    bool onlyOnce = false;
    Condition condition = Condition::None;
    std::string conditionParamName;
    ConditionOperator conditionOperator = ConditionOperator::Equal;
    std::string conditionValue;
    TriggerType triggerType = TriggerType::SkillStarting;
    float startTime = 0;
    std::string startTriggerName;
    PlayTimeType playTimeType = PlayTimeType::Infinity;
    float playTimeLength = 1;
    bool usePlayTimeLengthParam = false;
    std::string playTimeLengthParamName;
    NodeTargetType nodeTargetType = NodeTargetType::Self;
    int targetFilterIndex = 0;
    bool sendTriggerOnStart = false;
    bool sendTriggerOnEnd = false;
    std::string sendTriggerName;

    ENGINE_FIELDS(nodeType, enable, nodeTagName, privateWeapon, destroyWithSkillEnd, destroyWithUnitDead,
                  destroyWhenCasterUnitDead, onlyOnce, condition, conditionParamName, conditionOperator, conditionValue,
                  triggerType, startTime, startTriggerName, playTimeType, playTimeLength, usePlayTimeLengthParam,
                  playTimeLengthParamName, nodeTargetType, targetFilterIndex, sendTriggerOnStart, sendTriggerOnEnd,
                  sendTriggerName);

protected:
    /// The common fields in which node types differ, with the values that most of them take.
    struct Defaults {
        bool destroyWithSkillEnd = true;
        bool destroyWithUnitDead = true;
        bool onlyOnce = false;
        TriggerType triggerType = TriggerType::AtTime;
        float startTime = 0;
        const char* startTriggerName = "";
        PlayTimeType playTimeType = PlayTimeType::UseNodeTime;
        float playTimeLength = 0;
    };

    SkillNodeData(SkillNodeType type, const Defaults& defaults)
        : nodeType(type), destroyWithSkillEnd(defaults.destroyWithSkillEnd),
          destroyWithUnitDead(defaults.destroyWithUnitDead), onlyOnce(defaults.onlyOnce),
          triggerType(defaults.triggerType), startTime(defaults.startTime), startTriggerName(defaults.startTriggerName),
          playTimeType(defaults.playTimeType), playTimeLength(defaults.playTimeLength) {}

    float NodeTimeOr(float otherwise) const {
        return playTimeType == PlayTimeType::UseNodeTime ? playTimeLength : otherwise;
    }
};

using SkillNodeDataPtr = std::shared_ptr<SkillNodeData>;

} // namespace velmora

/// A node is read as the class that its "$type" member names.
template <> struct engine::Codec<velmora::SkillNodeDataPtr> {
    static void Read(const JsonReader& in, velmora::SkillNodeDataPtr& node);
};
