/*
 * Carries a buff or debuff from its record to its removal. StartBuff has the target accept the
 * node, then installs the damage hooks, the periodic step and the changes to skills, and
 * recalculates the stats. The hooks alter or answer hits on the target, while Tick runs from
 * Update. A used-up shield asks for its end through SetNeedToEnd, which the next update sees.
 */
#include "game/battle/skill/node/BattleSkillNode_BattleAction.h"

#include "game/battle/skill/BattleSkill.h"
#include "game/battle/unit/Unit.h"
#include "game/data/UnitTables.h"
#include "game/utility/Format.h"

namespace velmora {
namespace {

/// A factor below its least sensible value counts as a half.
float FactorOrHalf(float factor, float least) {
    return factor < least ? 0.5f : factor;
}

} // namespace

void BattleSkillNode_BattleAction::StartBuff() {
    using enum BattleActionType;
    // A refused record installs no hooks and changes no skill, which matches EndBuff doing nothing
    // for it.
    if (!AddRecord())
        return;
    InstallDamageHooks();
    if (Kind() == dot_heal || Kind() == bleed || Kind() == poison)
        updateStep_ = &BattleSkillNode_BattleAction::Tick;
    ChangeLocks();
    ChangeCooldown(value2);
    sendUnitBase->unitStatus->RecalculateAll();
}

void BattleSkillNode_BattleAction::EndBuff() {
    if (!recorded_)
        return;
    sendUnitBase->RemoveBuff(*this);
    // Takes back exactly what StartBuff added, provided value2 hasn't changed in between.
    ChangeCooldown(-value2);
    if (Kind() == BattleActionType::shield)
        sendUnitBase->OnShieldChanged();
}

void BattleSkillNode_BattleAction::InstallDamageHooks() {
    using enum BattleActionType;
    const auto changeDamage = [this](auto change) {
        onPreCalcDamageActionChangeDamage = [change](BattleSkill*, float amount, DamageType) { return change(amount); };
    };
    switch (Kind()) {
    case shield:
        leftShieldAmount = GetShieldAmount();
        onCalcDamageAction = [this](BattleSkill*, float amount, DamageType) { return AbsorbWithShield(amount); };
        return sendUnitBase->OnShieldChanged();
    case thorns_aura: onPreCalcDamageAction1 = std::bind_front(&BattleSkillNode_BattleAction::Reflect, this); return;
    case invincible_shield:
        // Text that isn't a number adds no charges.
        invincibleShiedlAmount += TryParse<int>(strValue1).value_or(0);
        return changeDamage([this](float amount) { return AbsorbWholeHit(amount); });
    case bleed: return changeDamage([this](float amount) { return amount * FactorOrHalf(value3, 1); });
    // A value1 of 0.3 leaves 70 of 100 damage. One above 1 would make the factor negative, so it
    // counts as a half and leaves 50.
    case reduce_damage: return changeDamage([this](float amount) { return amount * FactorOrHalf(1 - value1, 0); });
    case babarian: return changeDamage([this](float amount) { return amount * FactorOrHalf(value2 + 1, 0); });
    case box_bear_get_more_dmg:
    case single_raid_get_more_dmg:
    case single_raid_get_more_dmg_gimmick:
        return changeDamage([this](float amount) { return amount * FactorOrHalf(value1, 1); });
    case heavy_armor:
        return changeDamage([this](float amount) {
            // Damage up to value1 passes in full and the excess is reduced. With a value1 of 50
            // and a value2 of 0.4, a hit of 100 becomes 50 + 50 * 0.6 = 80.
            return amount <= value1 ? amount : value1 + (amount - value1) * FactorOrHalf(1 - value2, 0);
        });
    default: return;
    }
}

void BattleSkillNode_BattleAction::ChangeLocks() {
    const auto setLock = [&](const std::string& name, bool locked) {
        if (BattleSkill* named = FindSkill(*unitBase, name))
            named->cooldown->isLocked = locked;
    };
    if (Kind() == BattleActionType::unlock_skill || Kind() == BattleActionType::change_skill)
        setLock(strValue1, false);
    if (Kind() == BattleActionType::change_skill)
        setLock(strValue2, true);
}

void BattleSkillNode_BattleAction::ChangeCooldown(float amount) {
    if (Kind() != BattleActionType::cooltime_down && Kind() != BattleActionType::cooltime_down_mul)
        return;
    if (BattleSkill* named = FindSkill(*unitBase, strValue1))
        (Kind() == BattleActionType::cooltime_down ? named->cooltimeDown : named->cooltimeDownMul) += amount;
}

float BattleSkillNode_BattleAction::AbsorbWithShield(float damage) {
    if (leftShieldAmount <= 0)
        return damage;
    // A shield of 30 hit for 50 leaves a rest of 20, which goes through, and the shield ends. Hit
    // for 10, the rest is -20, so 20 of the shield remain and nothing goes through.
    const float rest = damage - leftShieldAmount;
    leftShieldAmount = std::max(-rest, 0.f);
    if (leftShieldAmount == 0)
        SetNeedToEnd();
    sendUnitBase->OnShieldChanged();
    return std::max(rest, 0.f);
}

float BattleSkillNode_BattleAction::AbsorbWholeHit(float damage) {
    // A hit of 0 uses up no charge. With two charges the second real hit ends the buff, and that
    // hit is still absorbed whole.
    if (damage > 0 && --invincibleShiedlAmount <= 0)
        SetNeedToEnd();
    return 0;
}

void BattleSkillNode_BattleAction::Reflect(const BattleSkill* attack, float damage, DamageType type) {
    // Leaving out reflected damage keeps two units with thorns from throwing the same hit back and
    // forth.
    const bool isDirectHit =
        type != DamageType::dot && type != DamageType::reflection && type != DamageType::signleRaidStigma;
    if (isDirectHit && attack && attack->unitBase && !attack->unitBase->unitData->isMagicAtk)
        attack->unitBase->OnDamage(skill.Get(), std::min(value1 * damage, value2), DamageType::reflection, this);
}

void BattleSkillNode_BattleAction::Tick() {
    // value1 is the interval between ticks and the divisor below, so it must be above 0.
    if (value1 <= 0)
        return;
    const bool heals = Kind() == BattleActionType::dot_heal;
    // The caster's attack is stored at the first step, so later changes to it don't alter a
    // running heal.
    if (heals && dotHealAmount_ <= 0)
        dotHealAmount_ = unitBase->unitStatus->atk;
    timeCount_ += heals ? stepTime_ : sendUnitBase->deltaTime;

    // With an interval of 0.5, a last tick at 1.0 and a count of 2.1, two ticks run and the last
    // tick moves to 2.0. The remaining 0.1 carries over.
    for (int ticks = TruncateToInt((timeCount_ - lastCheckTick_) / value1); ticks > 0; --ticks) {
        lastCheckTick_ += value1;
        if (heals) {
            BattleAction_heal(dotHealAmount_ * value2 * multiplier);
            continue;
        }
        // Poison grows with caster level and stacks: 0.01 and 0.001 at level 10 with 3 stacks give
        // 0.06 of maximum health per tick.
        const float share =
            Kind() == BattleActionType::poison ? (value2 + value3 * unitBase->packetData->level) * stackCount : value2;
        sendUnitBase->OnDamage(skill.Get(), sendUnitBase->unitStatus->maxHp * share, DamageType::dot, this);
    }
}

} // namespace velmora
