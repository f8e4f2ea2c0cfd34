/*
 * Starts the skill's nodes that are due and carries raised triggers to them. OnTrigger only queues
 * a trigger, either with the use in progress or with the uses kept in remainSkillNodes, and the
 * two update methods empty those queues later. Each delivery walks a pool of waiting nodes, hands
 * the due ones to the node manager and then tells the script.
 */
#include "game/battle/skill/BattleSkill.h"

#include "game/battle/BattleObject.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/skill/SkillSaveData.h"
#include "game/battle/skill/node/BattleSkillNode.h"
#include "game/battle/skill/script/SkillScript.h"
#include "game/battle/targeting/BattleTarget.h"
#include "game/battle/unit/Unit.h"

namespace velmora {
namespace {

using TriggerType = SkillNodeData::TriggerType;

/// Bounds the work of triggers that raise triggers; what is left waits for the next frame.
constexpr int kMaxDeliveryPasses = 10;
constexpr float kLingerAfterLastObject = 0.5f;

// Each pass takes the whole queue away first, so a trigger raised by a delivery lands in the
// emptied queue and cannot disturb the loop. One that raises itself anew is delivered ten times in
// a call, and the next stays queued.
template <class Deliver> void DeliverQueue(std::vector<SkillTriggerInfo>& queue, Deliver deliver) {
    for (int pass = 0; pass < kMaxDeliveryPasses && !queue.empty(); ++pass)
        for (const SkillTriggerInfo& info : std::exchange(queue, {}))
            deliver(info);
}

} // namespace

bool BattleSkill::IsDue(const SkillNodeData& node, TriggerType pass, const std::string& trigger) const {
    if (node.triggerType != pass || (pass == TriggerType::AtTime && playTime < node.startTime) ||
        (pass == TriggerType::OnTrigger && node.startTriggerName != trigger))
        return false;
    // A missing parameter counts as a failed condition. Either way PlayNodes leaves the node in
    // its pool, so a timed node can still start late, once the parameter has changed.
    if (node.condition == SkillNodeData::Condition::Param) {
        const SkillParamData* param = FindParam(node.conditionParamName);
        if (!param || !param->EvaluateCondition(node.conditionOperator, node.conditionValue))
            return false;
    }
    return MayRunForCaster(node);
}

void BattleSkill::PlayNodes(std::vector<SkillNodeDataPtr>& pool, TriggerType pass, const SkillTriggerInfo& info) {
    for (size_t i = 0; i < pool.size();) {
        if (!IsDue(*pool[i], pass, info.trigger)) {
            ++i;
            continue;
        }
        // The index stands still after an erase because the next node moves into its place: with B
        // due in A, B, C, C comes to index 1 and is looked at next. The copied pointer keeps B's
        // data usable after the pool has let go of it.
        const SkillNodeDataPtr node = pool[i];
        if (pass != TriggerType::OnTrigger || node->onlyOnce)
            pool.erase(pool.begin() + i);
        else
            ++i;
        StartNode(node, info);
    }
    if (const auto script = skillScript)
        script->OnTrigger(info);
}

// Works on a copy, since every use shares the definition. A node marked onlyOnce leaves just this
// copy and can start again at the next call.
void BattleSkill::PlayFreshNodes(const SkillTriggerInfo& info) {
    std::vector<SkillNodeDataPtr> pool = skillSaveData->nodes;
    std::erase_if(pool, [](const SkillNodeDataPtr& node) { return !node->enable; });
    PlayNodes(pool, TriggerType::OnTrigger, info);
}

void BattleSkill::StartNode(const SkillNodeDataPtr& node, const SkillTriggerInfo& info) {
    const auto start = [&](Handle<Unit> target) {
        skillNodeManager->StartSkillNode(unitBase, target, info.sendBattleObject, this, node, info.trigger,
                                         info.sendNode);
    };
    if (node->nodeTargetType != SkillNodeData::NodeTargetType::SubTargetFilter)
        return start(info.sendUnitBase);
    for (const Handle<Unit> target :
         BattleSkillNode::GetTargetUnits(unitBase, info.sendUnitBase, info.sendBattleObject.get(), *this, *node))
        start(target);
}

std::vector<Handle<Unit>> BattleSkill::FindSubTargets(int filterIndex, const BattleObject* origin) {
    const std::vector<Unit*>* found = BattleTarget::GetSubSkillTargetUnit(
        *battle, *unitBase, origin ? origin->sceneInfo->obj : nullptr, *this, filterIndex);
    if (!found)
        return {};
    return {found->begin(), found->end()};
}

void BattleSkill::OnTrigger(SkillTriggerInfo info) {
    // A node whose skillEnd is set must not feed the use in progress. Its trigger is copied to
    // every remaining use instead, and is lost if there are none.
    const bool fromEndedUse = info.sendNode && info.sendNode->skillEnd;
    if (!fromEndedUse && unitBase->usingSkill.get() == this)
        return skillTriggers.push_back(std::move(info));
    for (RemainSkillNodeData& use : remainSkillNodes)
        use.skillTriggers.push_back(info);
}

void BattleSkill::UpdateTrigger() {
    DeliverQueue(skillTriggers,
                 [&](const SkillTriggerInfo& info) { PlayNodes(nodesInSkillUse, TriggerType::OnTrigger, info); });
}

void BattleSkill::UpdateTriggerForRemainNode(float deltaTime) {
    DeliverQueue(skillTriggers_WithNewNode, [&](const SkillTriggerInfo& info) { PlayFreshNodes(info); });
    const auto isPlaying = [&](Handle<BattleSkillNode> node) { return node && skillNodeManager->IsPlaying(*node); };
    for (RemainSkillNodeData& use : remainSkillNodes) {
        DeliverQueue(use.skillTriggers, [&](const SkillTriggerInfo& info) {
            PlayNodes(use.nodesInSkillUse, TriggerType::OnTrigger, info);
        });
        // With 0.5 left and steps of 0.2 the use goes in the third step, at about -0.1; until then
        // its triggers still start nodes.
        if (use.waitForRemove > 0) {
            use.waitForRemove -= deltaTime;
            use.needRemove = use.waitForRemove <= 0;
        } else {
            use.needRemove = std::ranges::none_of(use.nodes, isPlaying);
        }
    }
    std::erase_if(remainSkillNodes, [](const RemainSkillNodeData& use) { return use.needRemove; });
}

void BattleSkill::ExcuteNodesByTrigger(const std::string& trigger, Handle<Unit> sender) {
    PlayFreshNodes({.sendUnitBase = sender, .trigger = trigger});
}

// Without the wait the next update would drop the use at once, since none_of is true for an empty
// list.
void BattleSkill::OnBattleObjectNodeEnd(const BattleSkillNode& node) {
    for (RemainSkillNodeData& use : remainSkillNodes)
        if (std::erase(use.nodes, &node) > 0 && use.nodes.empty())
            use.waitForRemove = kLingerAfterLastObject;
}

} // namespace velmora
