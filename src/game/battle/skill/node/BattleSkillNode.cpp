/*
 * Builds the shared part of a running skill step and works out whom it acts on. The constructor
 * settles caster, target and skill and takes strong references to them, which Release gives up
 * again. Target queries read the target type from the data, for a built node or, through the
 * static form, for a list of units without one.
 */
#include "game/battle/skill/node/BattleSkillNode.h"

#include "game/battle/Battle.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/unit/Unit.h"

namespace velmora {
namespace {

template <class T> std::shared_ptr<Handled> ShareOf(Handle<T> handle) {
    // An empty handle gives an empty pointer, so a node without a skill simply keeps nothing alive
    // in that place.
    return handle ? handle->shared_from_this() : nullptr;
}

} // namespace

bool BattleSkillNode::IncreaseStackSkillNodeEquality::operator()(const BattleSkillNode* a,
                                                                 const BattleSkillNode* b) const {
    return Require(a->battleAction).strId == Require(b->battleAction).strId && a->unitBase == b->unitBase &&
           a->sendUnitBase == b->sendUnitBase;
}

BattleSkillNode::BattleSkillNode(SkillNodeArgs args)
    : unitBase(args.caster), sendUnitBase(args.cause.sendUnitBase),
      sendBattleObject(std::move(args.cause.sendBattleObject)), skill(args.skill), baseNodeData(std::move(args.data)),
      trigger(std::move(args.cause.trigger)), triggerSendNode(std::move(args.cause.sendNode)) {
    // GetTargetUnit reads unitBase, skill and baseNodeData, which the initializer list has filled
    // by now. For the sender types it returns the still empty sendUnitBase, so the target stays
    // null.
    if (!sendUnitBase)
        sendUnitBase = GetTargetUnit();
    keptAlive_ = {ShareOf(unitBase), ShareOf(sendUnitBase), ShareOf(skill)};
}

void BattleSkillNode::Release() {
    triggerSendNode = nullptr;
    sendBattleObject = nullptr;
    keptAlive_ = {};
}

Handle<Unit> BattleSkillNode::GetTargetUnit() const {
    using enum SkillNodeData::NodeTargetType;
    switch (baseNodeData->nodeTargetType) {
    case Self: return unitBase;
    case SkillUseTarget: return skill->targetUnitBase;
    case TriggerSender:
    case SubTargetFilter: return sendUnitBase;
    case Center: return GetBattle().leader.get();
    }
    return nullptr;
}

std::vector<Handle<Unit>> BattleSkillNode::GetTargetUnits(Handle<Unit> caster, Handle<Unit> sender,
                                                          const BattleObject* battleObject, BattleSkill& skill,
                                                          const SkillNodeData& data) {
    using enum SkillNodeData::NodeTargetType;
    switch (data.nodeTargetType) {
    case Self: return {caster};
    case SkillUseTarget: return {skill.targetUnitBase};
    case TriggerSender: return {sender};
    case SubTargetFilter: return skill.FindSubTargets(data.targetFilterIndex, battleObject);
    // Center ends here with an empty list, although GetTargetUnit answers it with the leader.
    default: return {};
    }
}

void BattleSkillNode::Raise(std::string name, Handle<Unit> sender, std::shared_ptr<BattleObject> object) {
    // shared_from_this needs a node that a shared_ptr already owns, so constructors can't raise
    // triggers.
    skill->OnTrigger({sender, std::move(object), std::move(name), shared_from_this()});
}

Battle& BattleSkillNode::GetBattle() const {
    return *unitBase->battle;
}

BattleType BattleSkillNode::GetBattleType() const {
    return GetBattle().Type();
}

bool BattleSkillNode::IsDirectingSkipped() const {
    // The comparison relies on the order of BattleType: types from arena on are not skipped.
    return GetBattleType() < BattleType::arena && unitBase->teamType == TeamType::enemy &&
           !Battle::enemySkillDirectingOnForEditor;
}

float BattleSkillNode::ParamLengthOr(float length) const {
    return baseNodeData->usePlayTimeLengthParam ? skill->GetParamValue(baseNodeData->playTimeLengthParamName, length)
                                                : length;
}

bool BattleSkillNode::FollowsSenderTime() const {
    // Without a sending node this is false, and SenderLengthOr falls back to the length it was
    // given.
    return baseNodeData->playTimeType == SkillNodeData::PlayTimeType::TriggerSendNodeTime && triggerSendNode;
}

} // namespace velmora
