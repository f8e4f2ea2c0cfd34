#pragma once

#include "game/battle/BattleFwd.h"
#include "game/battle/unit/DamageType.h"

#include "engine/core/Prefetch.h"

namespace velmora {

struct Packet_BattleStatisticsInfo;
struct PrivateSkillValueGroup;
struct SkillData;

ENGINE_ENUM(ChargeEnergyType, ByTime, UseSkill, OnDamage, Kill, ByAlly, ByEnergyBurn);

/// A unit's stats, and what damage, heals and skills do to its hit points and energy. The hero screens
/// build one from a record alone, to show stats and battle power.
class alignas(kCacheLine) UnitStatus {
public:
    static constexpr float MaxEnergy = 1000;

    explicit UnitStatus(Unit& unit);
    explicit UnitStatus(std::shared_ptr<const Packet_Unit> record);
    /// Works on a copy of the record.
    explicit UnitStatus(const Packet_Unit& record);

    /// Rebuilds the stats, with full hit points and the starting energy.
    void Init();
    /// Rebuilds the stats from tables, team mates, equipment and buffs; hit points and energy stay.
    void RecalculateAll();
    void RecalculateAll(const std::string& strId, StarType star);
    void ResetHpToMax() { hp = maxHp; }
    void Update(float deltaTime);

    float CalculateDamage(const UnitStatus& target) const;
    float CalcuateHeal() const { return atk; }
    /// Returns the damage that was applied. The skill and the node may be null.
    float OnDamage(BattleSkill* skill, float damage, DamageType damageType, BattleSkillNode_BattleAction* node);
    void OnHeal(Unit* healer, float healAmount);
    void ExecuteImmortalPassive();
    bool IsImmortalHp1() const;

    void ChargeEnergy(float addEnergy, ChargeEnergyType chargeEnergyType);
    void OnUseSkill(const BattleSkill& skill);

    float hpPercent() const { return Clamp01(hp / maxHp); }
    float skillEnergyPercent() const { return Clamp01(skillEnergy / MaxEnergy); }
    /// The shield bar is drawn behind the other, so its fraction includes the hit points.
    void CalcHpAndShieldPercentForUI(float& hpFraction, float& shieldFraction) const;
    /// -2 for a unit that has no row.
    float GetBattlePower(float addAtk = 0, float addMr = 0, float addCritDmgMul = 0, float addHp = 0, float addArm = 0,
                         float addInitialEnergy = 0) const;
    /// The unit's own skills, then the common directings. Their cooldowns lie side by side, in the same order.
    std::vector<SkillPtr> MakeSkillList(Battle* battle) const;
    /// The rows of the skills that a unit of that row carries, in that order; a skill editor's battle keeps the town
    /// directings too. None for a row without a skill set.
    static std::vector<const SkillData*> SkillRows(const UnitData& unit, bool inSkillEditor = false);

    /// Null for a block built from a record.
    Unit* unitBase = nullptr;

private:
    // What a battle's step reads, from here to sizeRadius, lies in one line of memory (the class keeps to lines): a
    // crowd's units are read from beyond the nearer caches at every pass.
    const PrivateSkillValueGroup* defUpPassive_ = nullptr;
    bool defUpBuffPassiveUsed_ = false;

public:
    float hp = 100;
    float maxHp = 100;
    float skillEnergy = 0;
    float energyPerSec = 0;
    float attackRange = 0;
    float moveSpeed = 0;
    float sizeRadius = 1;
    float physicsSizeRadius = 0.8f;
    float atk = 10;
    float arm = 4;
    float mr = 4;
    /// In percent.
    float criticalChance = 0;
    float criticalDamageMul = 0;
    float initialEnergy = 0;
    float attackSplash = 0;
    float attackSpeed = 0;
    float attackSpeed_BattlePower = 0;
    const UnitData* unitData = nullptr;

    /// The ally whose passive will save this unit once.
    Handle<Unit> immortalOnceGiveUnit;
    bool giveImmortalOnceUsed = false;

    std::shared_ptr<const Packet_Unit> unitPacket;
    std::string unitStrId;
    StarType starType = StarType::s0;
    GradeType grade = GradeType::common;
    int privateEquipStar = 0;
    int level = 1;
    int skillLevel = 1;
    /// In battle only.
    std::shared_ptr<Packet_BattleStatisticsInfo> statisticsInfo;

private:
    UnitStatus(Unit* unit, std::shared_ptr<const Packet_Unit> record);

    void RecalculateGrowth(const UnitData& row, const std::string& strId, StarType star);
    void RecalculatePassives(const std::string& strId, StarType star);
    void RecalculateEquipments();
    void RecalculateBuff();
    /// Runs the buffs' hooks: `shown` is what the number says, and the result is what is left after shields.
    float FilterDamage(BattleSkill* skill, float& shown, DamageType damageType);
    void InflictOnHitEffects(BattleSkill* skill, Unit& attacker);
    void LoseHp(float amount);
    /// Runs the "OnPassive" nodes of the owner's ultimate on this unit.
    void TriggerPassive(Unit& owner);
};

} // namespace velmora
