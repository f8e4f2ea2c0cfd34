/*
 * Passes damage and healing on to the unit's status and hands out the rewards for a kill.
 * OnUnitKilledBySkill runs on the killer: it counts the kill, drops loot, heals through life_steal
 * and charges energy. DropLoot reads the amounts from the killed unit and scatters them at its
 * position.
 */
#include "game/battle/unit/Unit.h"

#include "game/battle/Battle.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/BattleStateManager.h"
#include "game/battle/interactable/BattleInteractable.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/node/BattleSkillNode_BattleAction.h"
#include "game/data/DM.h"
#include "game/data/StageTables.h"
#include "game/data/UnitTables.h"
#include "game/record/Packet_BattleStatisticsInfo.h"
#include "game/services/VelmoraManager.h"
#include "game/utility/Format.h"
#include "game/utility/VLRandom.h"

namespace velmora {
namespace {

constexpr float kWhirlwindExpBonus = 1.5f;

// An id without a row in the table drops nothing. Spawning runs as a routine, so the rows are
// moved into it.
void Scatter(const Unit& source, std::string_view strId, BattleInteractable::Rows rows, int count) {
    if (const BattleInteractableData* data = DM::Instance->battleInteractableData[strId])
        VelmoraManager::Instance->StartRoutine(BattleInteractable::SpawnInteractableRoutine(
            source.battle, data, std::move(rows), source.Postion(), count));
}

} // namespace

// The skill decides when both are given, even if its unit is gone and the result is null. The node
// counts only without a skill.
Unit* AttackerOf(const BattleSkill* skill, const BattleSkillNode* node) {
    return skill ? skill->unitBase.Get() : node ? node->unitBase.Get() : nullptr;
}

float Unit::OnDamage(BattleSkill* skill, float damage, DamageType damageType, ActionNode* node) {
    // Hooks run before the status takes the damage, so they see the unit as it was before the hit.
    RunHooks(&ActionNode::onDamageAction, [](const auto& hook) { hook(); });
    if (interactable)
        interactable->OnHit(AttackerOf(skill, node));
    return unitStatus->OnDamage(skill, damage, damageType, node);
}

void Unit::OnHeal(Unit* healer, float amount) {
    if (!isBuffLocked)
        unitStatus->OnHeal(healer, amount);
}

void Unit::OnUnitKilledBySkill(const BattleSkill* skill, Unit& killedUnit) {
    // Units that cannot die give no count, loot, heal or energy.
    if (!killedUnit.CanDie())
        return;
    ++unitStatus->statisticsInfo->killCount;
    // Kills within the team still count above but drop nothing.
    if (killedUnit.teamType != teamType)
        DropLoot(skill, killedUnit);
    // Copied because GetVaildBuff returns a list that may change while healing runs. Each
    // life_steal entry heals the victim's full maxHp, so two entries heal twice.
    for (const auto& action : ActionList(GetVaildBuff()))
        if (action->battleAction->battleActionType == BattleActionType::life_steal)
            OnHeal(this, killedUnit.unitStatus->maxHp);
    unitStatus->ChargeEnergy(unitData->energyPerKill * battle->battleStateManager->energyPerKillAlly_coef,
                             ChargeEnergyType::Kill);
}

void Unit::DropLoot(const BattleSkill* skill, const Unit& killedUnit) {
    const BattleUnitInfo& loot = killedUnit.battleUnitInfo;
    if (loot.expDropAmount >= 1 && loot.expPerDrop > 0) {
        // The whirlwind bonus raises the value of each drop, not the number of drops: 10 per drop
        // becomes 15.
        const bool byWhirlwind = skill && skill->skillData->skillName == "share_battle_whirlwind";
        const BattleInteractGroupData reward{.groupId = "exp",
                                             .triggerType = InteractTriggerType::onFinish,
                                             .interactType = OnInteractType::add_exp,
                                             .value1 =
                                                 ToText(loot.expPerDrop * (byWhirlwind ? kWhirlwindExpBonus : 1))};
        Scatter(killedUnit, "exp", {reward}, loot.expDropAmount);
    }
    // The chance is in percent: 30 drops coins on a roll below 30, and 0 never does.
    if (loot.coinDropChance > static_cast<float>(VLRandom::Range(0, 100)))
        Scatter(killedUnit, "coin", BattleInteractable::RowsOf("coin"), loot.coinDropAmount);
}

// Sums what is left of every shield in effect; without one the result is 0.
float Unit::GetShieldAmount() const {
    float amount = 0;
    for (const auto& action : GetVaildBuff())
        if (action->nodeData.battleActionType == BattleActionType::shield)
            amount += action->leftShieldAmount;
    return amount;
}

// The HP bar is drawn again because the shield changed without an HP change.
void Unit::OnShieldChanged() {
    if (SceneUnitInfo* scene = Overlay())
        BattleScreens::ShowHPBar(*scene);
}

} // namespace velmora
