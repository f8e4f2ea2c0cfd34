/*
 * Carries out what a fight does to a unit's hit points and energy: hits, heals, charging and the
 * passives that ward off death. OnDamage passes a hit through the buffs' hooks, books energy and
 * statistics, and then lets LoseHp take the rest and apply the rescues. Update repeats the
 * once-only and immortal_hp1 rescues each frame, and both paths can set the unit dying.
 */
#include "game/battle/unit/UnitStatus.h"

#include "game/battle/Battle.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/log/BL.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/skill/node/BattleSkillNode_BattleAction.h"
#include "game/battle/unit/Unit.h"
#include "game/data/DM.h"
#include "game/data/SkillValueTables.h"
#include "game/data/UnitTables.h"
#include "game/record/Packet_BattleStatisticsInfo.h"

namespace velmora {
namespace {

/// The action that a buff of the attacker adds to each of its plain hits; null for most buffs.
std::shared_ptr<SkillNodeData_BattleAction> OnHitEffectOf(const Unit::ActionNode& buff) {
    using Values = SkillNodeData_BattleAction::OverrideSkillValue;
    const auto make = [](BattleActionType type, Values values) {
        const auto effect = std::make_shared<SkillNodeData_BattleAction>();
        effect->battleActionType = type;
        effect->overrideSkillValue = std::move(values);
        return effect;
    };
    if (!buff.nodeData.overrideSkillValue)
        return nullptr;
    const Values& given = *buff.nodeData.overrideSkillValue;
    // Here value1 is how long the effect lasts, not how strong it is: a moveSpeed_down_attack with
    // 3 and 0.2 becomes a moveSpeed_down of 0.2 with a duration of 3.
    switch (buff.battleAction->battleActionType) {
    case BattleActionType::moveSpeed_down_attack:
        return make(BattleActionType::moveSpeed_down, {.value1 = given.value2, .duration = given.value1});
    case BattleActionType::lockBuff_attack: return make(BattleActionType::lockBuff, {.duration = given.value1});
    case BattleActionType::bleed_attack:
        return make(BattleActionType::bleed, {"1", given.value2, given.value3, given.value1});
    default: return nullptr;
    }
}

void ShowNumberOver(const Unit& unit, BattleScreens::Number kind, float amount) {
    if (SceneUnitInfo* scene = unit.Overlay())
        BattleScreens::ShowNumber(*scene, kind, TruncateToInt(amount));
}

} // namespace

// The attacker's row picks which defence counts, and at least 1 gets through: attack 50 against 60
// deals 1.
float UnitStatus::CalculateDamage(const UnitStatus& target) const {
    return std::max(atk - (unitData && unitData->isMagicAtk ? target.mr : target.arm), 1.f);
}

float UnitStatus::OnDamage(BattleSkill* skill, float damage, DamageType damageType,
                           BattleSkillNode_BattleAction* node) {
    if (damage <= 0)
        return 0;
    Unit& unit = Require(unitBase);
    Unit* attacker = AttackerOf(skill, node);

    float shown = damage;
    float applied = FilterDamage(skill, shown, damageType);
    if (damageType == DamageType::signleRaidStigma)
        applied = damage;
    // Charged by the shown amount, so a hit that shields swallow still gives energy: 250 shown of
    // 1000 maximum at a rate of 400 asks for 100.
    ChargeEnergy(std::min(shown / maxHp, 1.f) * unitData->energyByLossHpPercent, ChargeEnergyType::OnDamage);
    statisticsInfo->gotDamage += applied;
    if (attacker)
        attacker->unitStatus->statisticsInfo->dealedDamage += applied;
    // A replay still counts energy and statistics but takes no hit points here.
    if (unit.battle->replayManager)
        return applied;

    // A critical hit has a type of its own and inflicts nothing here.
    if (attacker && damageType == DamageType::normal)
        InflictOnHitEffects(skill, *attacker);
    if (node && node->nodeData.battleActionType == BattleActionType::damage_dontKill && applied >= hp)
        applied = hp - 1;
    // Only the hit that brings the unit down counts as a kill; further hits on a unit at 0 are not
    // credited again.
    const bool wasStanding = hp > 0;
    LoseHp(applied);
    if (wasStanding && hp <= 0 && unit.IsAlive()) {
        if (attacker)
            attacker->OnUnitKilledBySkill(skill, unit);
        unit.SetDying();
    }

    unit.battle->bl->OnStatusChanged(unit, skill ? skill->skillIndex : 0, attacker, BL::StatusType::hp, shown, hp);
    using enum BattleScreens::Number;
    ShowNumberOver(unit, damageType == DamageType::critical ? CriticalDamage : Damage, shown);
    return applied;
}

// The first hooks change the shown number, the second are handed it, the third take off what
// shields absorb and the last are handed the result. If 100 is halved to 50 and a shield takes 30,
// then 50 is shown and 20 applied.
float UnitStatus::FilterDamage(BattleSkill* skill, float& shown, DamageType damageType) {
    using Node = Unit::ActionNode;
    const Unit& unit = *unitBase;
    unit.RunHooks(&Node::onPreCalcDamageActionChangeDamage,
                  [&](const auto& hook) { shown = hook(skill, shown, damageType); });
    unit.RunHooks(&Node::onPreCalcDamageAction1, [&](const auto& hook) { hook(skill, shown, damageType); });
    float applied = shown;
    unit.RunHooks(&Node::onCalcDamageAction, [&](const auto& hook) { applied = hook(skill, applied, damageType); });
    unit.RunHooks(&Node::onPostCalcDamageAction, [&](const auto& hook) { hook(skill, applied, damageType); });

    const bool takesOnlyOne =
        unit.unitTypeData->singleRaidBoss && unit.IsChangeStateOn(BattleActionType::single_raid_damage_only_1);
    return takesOnlyOne ? 1 : applied;
}

void UnitStatus::InflictOnHitEffects(BattleSkill* skill, Unit& attacker) {
    for (const auto& buff : Unit::ActionList(attacker.GetVaildBuff()))
        if (const auto effect = OnHitEffectOf(*buff))
            attacker.battle->skillNodeManager->ReserveBattleSkillNode(&attacker, unitBase, nullptr, skill, effect);
}

// The once-only rescue acts at 1 hit point already, so it is spent even when immortal_hp1 would
// have held. The tutorial floor comes last and can lift the unit: at 200 of 1000 with a safe share
// of 0.3 it goes to 300.
void UnitStatus::LoseHp(float amount) {
    hp = std::max(hp - amount, 0.f);
    if (hp <= 1)
        ExecuteImmortalPassive();
    if (hp < 1 && IsImmortalHp1())
        hp = 1;
    if (unitBase->isTutorialImmortal && hpPercent() < unitBase->tutorialSafeHp)
        hp = maxHp * unitBase->tutorialSafeHp;
}

// Reductions of several buffs add up: 0.3 and 0.2 halve a heal, and a sum of 1 blocks it.
void UnitStatus::OnHeal(Unit* healer, float healAmount) {
    float reduction = 0;
    for (const auto& action : Require(unitBase).GetVaildBuff())
        if (action->battleAction->uniqueType == BattleActionType::reduce_heal)
            reduction += action->value1;
    if (healAmount <= 0 || reduction >= 1)
        return;
    if (reduction > 0)
        healAmount *= 1 - reduction;

    // Counted before the cap: a heal of 100 at 950 of 1000 counts 100 and restores 50.
    if (healer)
        healer->unitStatus->statisticsInfo->healedAmount += healAmount;
    hp = std::min(hp + healAmount, maxHp);
    ShowNumberOver(*unitBase, BattleScreens::Number::Heal, healAmount);
}

void UnitStatus::ChargeEnergy(float addEnergy, ChargeEnergyType chargeEnergyType) {
    const Unit& unit = Require(unitBase);
    if (!unit.battle->fillEnergy)
        return;
    if (chargeEnergyType == ChargeEnergyType::Kill && privateEquipStar >= 1)
        if (const PrivateSkillValueGroup* passive = DM::Instance->unitPrivateSkillValueData.GetPassiveValue(
                unitStrId, PassiveType::more_energy_on_kill, starType))
            addEnergy += passive->skillValue.value1;

    float factor = 1;
    for (const auto& action : unit.GetVaildBuff()) {
        // One such buff blocks losses as well as gains.
        if (action->battleActionCC && action->battleActionCC->stopChargingEnergy)
            return;
        if (chargeEnergyType == ChargeEnergyType::ByTime &&
            action->battleAction->battleActionType == BattleActionType::electric_shock)
            factor -= action->value1;
    }
    // The factor bears on gains only. Two shocks of 0.6 would make it -0.2, so it is held at 0 and
    // the gain is lost, not turned into a drain.
    skillEnergy = Clamp(skillEnergy + (addEnergy < 0 ? addEnergy : addEnergy * std::max(factor, 0.f)), 0.f, MaxEnergy);
}

void UnitStatus::OnUseSkill(const BattleSkill& skill) {
    // Paid directly and not through ChargeEnergy, so buffs that stop charging do not spare the
    // cost.
    if (const float cost = skill.skillData->needEnergy; cost > 0) {
        skillEnergy = std::max(skillEnergy - cost, 0.f);
        ++Require(statisticsInfo).ultUseCount;
    }
    ChargeEnergy(skill.chargeEnergy, ChargeEnergyType::UseSkill);
}

void UnitStatus::Update(float deltaTime) {
    Unit& unit = Require(unitBase);
    if (energyPerSec > 0 && unit.battle->autoBattle && !unit.isSkillDirecting)
        ChargeEnergy(energyPerSec * deltaTime, ChargeEnergyType::ByTime);
    // LoseHp makes the same checks; here they catch a giver or buff that arrived with hit points
    // already this low.
    if (hp <= 1)
        ExecuteImmortalPassive();
    if (hp < 1 && IsImmortalHp1())
        hp = 1;
    if (hp <= 0)
        return unit.SetDying();

    // The flag is set before the nodes run and keeps this to one time. value1 is a share, so 0.3
    // fires at 300 of 1000.
    if (defUpPassive_ && !defUpBuffPassiveUsed_ && hpPercent() <= defUpPassive_->skillValue.value1) {
        defUpBuffPassiveUsed_ = true;
        TriggerPassive(unit);
    }
}

void UnitStatus::ExecuteImmortalPassive() {
    // Cleared before the nodes run, so that a nested call finds no giver and the rescue is not
    // repeated.
    if (const Handle<Unit> giver = std::exchange(immortalOnceGiveUnit, nullptr)) {
        hp = 1;
        Guarded([&] { TriggerPassive(*giver); });
    }
}

void UnitStatus::TriggerPassive(Unit& owner) {
    if (owner.ultimateSkill)
        owner.ultimateSkill->ExcuteNodesByTrigger("OnPassive", unitBase);
}

bool UnitStatus::IsImmortalHp1() const {
    return unitBase && std::ranges::any_of(unitBase->GetVaildBuff(), [](const auto& action) {
               return action->nodeData.battleActionType == BattleActionType::immortal_hp1;
           });
}

void UnitStatus::CalcHpAndShieldPercentForUI(float& hpFraction, float& shieldFraction) const {
    const float shield = unitBase ? unitBase->GetShieldAmount() : 0;
    hpFraction = hpPercent();
    shieldFraction = 0;
    if (shield <= 0)
        return;
    // Hit points 600 and shield 200 of 1000 give 0.6 and 0.8. Beyond the maximum the sum becomes
    // the full bar, so 900 and 300 give 0.75 and 1.
    if (shield + hp <= maxHp) {
        shieldFraction = shield / maxHp + hpFraction;
    } else {
        hpFraction = hp / (shield + hp);
        shieldFraction = 1;
    }
}

} // namespace velmora
