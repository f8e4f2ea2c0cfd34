/*
 * Boss skills' reactions to their start, end, triggers and summons. The hooks act on the unit that
 * owns the skill or on its summons, and the bear's tantrum also keeps a stun flag that its trigger
 * sets and its action hook reads. An action handed to that hook takes effect through it only if
 * the hook executes it.
 */
#include "game/battle/skill/script/BossScripts.h"

#include "game/battle/Battle.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/skill/node/BattleSkillNode_BattleAction.h"
#include "game/battle/skill/node/BattleSkillNode_SummonUnit.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"

namespace velmora {

void SkillScript_boxBear_phase1BoxOut::StartSkill() {
    unit->RemoveBuffByType(BattleActionType::debuff_immune);
    unit->RemoveBuffByType(BattleActionType::reduce_damage);
}

void SkillScript_boxBear_phase2Annoying::StartSkill() {
    unit->SetBoxBearWeakness(true);
}

void SkillScript_boxBear_phase2Annoying::EndSkill() {
    // The unit may be gone by the time the skill ends.
    if (unit)
        unit->SetBoxBearWeakness(false);
}

void SkillScript_boxBear_phase2Annoying::OnTrigger(const SkillTriggerInfo& info) {
    if (info.trigger != "OnBoxBearStun")
        return;
    // Nothing here resets the flag, so from now on this script holds back damage too. Nodes that
    // carry a battle action keep their length; the others are cut to 0.
    isStun_ = true;
    for (const BattleSkillNodePtr& node : skill->skillNodeManager->GetNodes(*unit))
        if (!node->battleAction)
            node->playTimeLength = 0;
}

void SkillScript_boxBear_phase2Annoying::ExecutedByBattleAction(BattleSkillNode_BattleAction& node) {
    if (!isStun_ && node.Kind() == BattleActionType::damage)
        node.ExecuteBattleAction();
}

void SkillScript_equipBoss_dark_cecilia_ultimateSkill::OnTrigger(const SkillTriggerInfo& info) {
    if (info.trigger != "OnKillSummon")
        return;
    // The loop runs over a copy, so a unit that leaves the list as it dies cannot upset the
    // iteration.
    for (const auto& other : std::vector(skill->battle->unitManager->allUnitList)) {
        if (other->parentUnitBase == unit) {
            other->unitStatus->hp = 0;
            other->SetDying();
        }
    }
    // Once after the loop, when all her summons have been dealt with.
    unit->unitStatus->RecalculateAll();
}

void SkillScript_equipBoss_dark_cecilia_ultimateSkill::ExecutedBySummonUnit(Unit&, BattleSkillNode_SummonUnit& node) {
    node.unitBase->unitStatus->RecalculateAll();
}

void SkillScript_tutorialCat_normalAttack::ExecutedBySummonUnit(Unit& summoned, BattleSkillNode_SummonUnit&) {
    Log::Info("{}", summoned.instanceId);
}

} // namespace velmora
