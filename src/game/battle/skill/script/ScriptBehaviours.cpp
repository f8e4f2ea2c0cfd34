/*
 * Behaviours that several skills can share: each decides whether an action handed to the script
 * runs, or which target a trigger gets. Their totals, lists and targets live in the script object,
 * so what one call stores steers later calls of the same use. HitOnceScript reads the list that
 * its inherited OnTrigger fills.
 */
#include "game/battle/skill/script/ScriptBehaviours.h"

#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/node/BattleSkillNode_BattleAction.h"
#include "game/battle/unit/Unit.h"
#include "game/data/SkillValueTables.h"

namespace velmora {

void RunActionScript::ExecutedByBattleAction(BattleSkillNode_BattleAction& node) {
    node.ExecuteBattleAction();
}

void LifeDrainScript::ExecutedByBattleAction(BattleSkillNode_BattleAction& node) {
    if (IsOrdinary(node)) {
        node.ExecuteBattleAction();
        totalDamage_ += node.totalFinalApplyDamage;
    } else if (node.Kind() == BattleActionType::heal) {
        // Heals by the damage summed so far, so the damaging actions must run first: 200 damage at
        // a value1 of 0.3 gives 60.
        node.BattleAction_heal(totalDamage_ * Require(node.GetSkillValue().skillValue).value1);
        if (!node.nodeData.raiseTrigger.empty())
            node.Raise(node.nodeData.raiseTrigger, node.sendUnitBase);
    }
}

void ExceptListScript::OnTrigger(const SkillTriggerInfo& info) {
    if (info.trigger == "OnDamage")
        targetExceptList.push_back(info.sendUnitBase);
}

void HitOnceScript::ExecutedByBattleAction(BattleSkillNode_BattleAction& node) {
    if (std::ranges::count(targetExceptList, node.sendUnitBase) == 0)
        node.ExecuteBattleAction();
}

void ShotSequenceScript::OnTrigger(const SkillTriggerInfo& info) {
    if (info.trigger == "OnFindTarget")
        targets_ = skill->FindSubTargets(0);
    for (int shot = 1; shot <= kMostShots && !info.trigger.empty(); ++shot) {
        if (info.trigger != fmt::format("OnCheckShot{}", shot))
            continue;
        const int count = static_cast<int>(targets_.size());
        // With two targets, shot 3 maps by default to index 2, which is past the end, and raises
        // nothing.
        if (const int index = TargetOfShot(shot, count); index >= 0 && index < count && targets_[index])
            Raise(fmt::format("OnShot{}", shot), targets_[index], info.sendBattleObject);
    }
}

} // namespace velmora
