/*
 * Builds a unit's stats from its record and the tables, rates them as battle power and makes the
 * unit's list of skills. All constructors end in Init, which recalculates the stats and then fills
 * hit points and energy. A recalculation overwrites the stats with table values before passives,
 * equipment and buffs change them in that order, so it can be repeated without piling up. Steps
 * that need a live unit, such as team passives and buffs, are passed over for a block made from a
 * record alone.
 */
#include "game/battle/unit/UnitStatus.h"

#include "game/battle/interactable/BattleInteractable.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/skill/node/BattleSkillNode_BattleAction.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/DM.h"
#include "game/data/EquipmentTables.h"
#include "game/data/GrowthTables.h"
#include "game/data/SkillValueTables.h"
#include "game/data/StageTables.h"
#include "game/data/UnitTables.h"
#include "game/record/Packet_BattleStatisticsInfo.h"
#include "game/record/UserData.h"

namespace velmora {
namespace {

/// The cooldowns of `count` skills side by side. Units made one after another get neighbouring runs, so that a step
/// over a crowd reads them nearly in order; a block is freed with the last skill that uses it.
std::shared_ptr<SkillCooldown> TakeCooldowns(size_t count) {
    constexpr size_t kBlock = 4096;
    static std::shared_ptr<SkillCooldown[]> block;
    static size_t taken = kBlock;
    // A run is never split: with 4090 taken, a request for 10 leaves the last 6 cells unused and
    // gets cells 0 to 9 of a new block. A request above kBlock gets a block of its own size.
    if (taken + count > kBlock) {
        block = std::make_shared<SkillCooldown[]>(std::max(count, kBlock));
        taken = 0;
    }
    taken += count;
    return {block, &block[taken - count]};
}

/// The share of an ultimate's power that is put down to its charging over time.
constexpr float WeightedEnergyPerSecCoeff = 0.75f;

/// What the buffs do to one stat.
struct StatChange {
    // Raises add up while lowerings multiply, so the order of the buffs counts: a raise of 0.5 and
    // then a lowering of 0.2 gives 1.5 * 0.8 = 1.2, the other way round 0.8 + 0.5 = 1.3.
    void Raise(float share) { mul += std::abs(share); }
    void Lower(float share) { mul *= std::abs(1 - share); }
    void ApplyTo(float& stat) const { stat = std::max(add + mul * stat, 0.f); }

    float mul = 1;
    float add = 0;
};

// Sums up the whole buff list before any stat is touched, so raises share one base: two atk_up of
// 0.2 give 1.4 times the attack, not 1.44.
struct BuffTotals {
    void Count(BattleActionType type, float value1, float value2) {
        using enum BattleActionType;
        switch (type) {
        case atk_up:
        case babarian: atk.Raise(value1); break;
        case def_up: arm.Raise(value1), mr.Raise(value1); break;
        case def_down: arm.Lower(value1), mr.Lower(value1); break;
        case arm_up: arm.Raise(value1); break;
        case arm_down: arm.Lower(value1); break;
        case mr_up: mr.Raise(value1); break;
        case mr_down: mr.Lower(value1); break;
        case atk_up_def_down: Count(atk_up, value1, 0), Count(def_down, value2, 0); break;
        case atk_up_fix: atk.add += value1; break;
        case atk_down_fix: atk.add -= value1; break;
        case def_up_fix: arm.add += value1, mr.add += value1; break;
        case def_down_fix: arm.add -= value1, mr.add -= value1; break;
        case arm_up_fix: arm.add += value1; break;
        case arm_down_fix: arm.add -= value1; break;
        case mr_up_fix: mr.add += value1; break;
        case mr_down_fix: mr.add -= value1; break;
        case atk_up_def_down_fix: Count(atk_up_fix, value1, 0), Count(def_down_fix, value2, 0); break;
        case range_up: range.add += std::abs(value1); break;
        // Slows are subtracted, not multiplied: two of 0.3 leave 0.4 of the speed, and a total of
        // 1 or more leaves none.
        case moveSpeed_down: move.mul -= value1; break;
        default: break;
        }
    }

    StatChange atk, arm, mr, range, move;
};

float PassiveValue(const std::string& strId, PassiveType type, StarType star) {
    const PrivateSkillValueGroup* passive = DM::Instance->unitPrivateSkillValueData.GetPassiveValue(strId, type, star);
    return passive ? passive->skillValue.value1 : 0;
}

const RowList<SkillData>* FindSkillSet(std::string_view name) {
    const auto& sets = DM::Instance->skillData.groupBySkillSetName;
    const auto found = sets.find(name);
    return found == sets.end() ? nullptr : &found->second;
}

/// The common directings that every unit carries, in the order of their indexes.
void AppendCommonSkills(RowList<SkillData>& rows) {
    const RowList<SkillData>* common = FindSkillSet(DM::CommonUnitSetSkillName);
    // Each call makes its own pass over the set, so the groups keep this order whatever the order
    // of the table. MakeSkillList turns positions into skill indexes, so moving a group shifts
    // them.
    const auto append = [&](auto accepts) {
        if (common)
            std::ranges::copy_if(*common, std::back_inserter(rows), accepts, &SkillData::skillName);
    };
    append([](std::string_view name) { return name.starts_with("effect_"); });
    append([](std::string_view name) {
        return name == Unit::directingName_dungeon_battle_start || name == Unit::directingName_dungeon_next_wave;
    });
    append([](std::string_view name) {
        return name == "control_battle_break_pot_0" || name == "control_battle_break_pot_1" ||
               name == "control_battle_cut_tree" || name == "share_battle_whirlwind";
    });
}

// Falls back to 1, which leaves the power as it is, when there is no skill set or no ultimate in
// it.
float UltimatePowerCoef(const UnitData& row) {
    if (const RowList<SkillData>* skills = FindSkillSet(row.skillSetName))
        for (const SkillData* skill : *skills)
            if (skill->skillName == "ultimateSkill")
                return skill->battlePowerCoef;
    return 1;
}

} // namespace

// The delegated constructor has already run Init by the time statisticsInfo is made, so no
// recalculation step may count on it.
UnitStatus::UnitStatus(Unit& unit) : UnitStatus(&unit, unit.packetData) {
    statisticsInfo = std::make_shared<Packet_BattleStatisticsInfo>(*unitPacket, unit.teamType);
}

UnitStatus::UnitStatus(std::shared_ptr<const Packet_Unit> record) : UnitStatus(nullptr, std::move(record)) {}

UnitStatus::UnitStatus(const Packet_Unit& record) : UnitStatus(nullptr, record.Clone()) {}

// unitPacket is declared ahead of the members that read it and must stay so, because members are
// set up in the order of their declaration.
UnitStatus::UnitStatus(Unit* unit, std::shared_ptr<const Packet_Unit> record)
    : unitBase(unit), unitPacket(std::move(record)), unitStrId(Require(unitPacket).strId),
      starType(std::max(unitPacket->starType, StarType::s0)), privateEquipStar(unitPacket->privateEquipStar),
      level(unitPacket->level), skillLevel(unitPacket->skillLevel) {
    unitData = unit ? unit->unitData : DM::Instance->unitData.Find(unitStrId);
    if (unitData)
        grade = unitData->grade;
    Init();
}

void UnitStatus::Init() {
    RecalculateAll();
    hp = maxHp;
    skillEnergy = initialEnergy;
}

void UnitStatus::RecalculateAll() {
    RecalculateAll(unitPacket->strId, starType);
}

// The order decides what a percentage acts on. Passives scale maximum hit points before equipment
// is added: 1000 with a bonus of 0.1 and 50 from equipment gives 1150. Buffs come last and include
// equipment: 100 attack plus 20, raised by 0.5, gives 180.
void UnitStatus::RecalculateAll(const std::string& strId, StarType star) {
    const UnitData& row = *DM::Instance->unitData.GetData(strId);
    RecalculateGrowth(row, strId, star);
    attackRange = row.attackRange;
    attackSplash = row.attackSplash;
    moveSpeed = row.moveSpeed;
    attackSpeed = attackSpeed_BattlePower = row.attackSpeed;
    sizeRadius = unitBase && unitBase->interactable ? unitBase->interactable->data->collisonRadius : row.sizeRadius;
    physicsSizeRadius = row.physicsSizeRadius;
    criticalChance = row.criticalChance;
    criticalDamageMul = row.criticalDamageMul;
    // Energy comes from the unit's own row, even when `strId` names another.
    initialEnergy = unitData ? unitData->initialEnergy : -1;
    energyPerSec = unitData ? unitData->energyPerSec : 0;

    RecalculatePassives(strId, star);
    RecalculateEquipments();
    RecalculateBuff();
}

// One hit point curve drives all four stats, and the ratios divide it. With a curve value of 1000,
// atkPerHP 10 and atkCoef 1.2, the curve gives 120 attack; with armPerAtk 2 and armCoef 1 it gives
// 1000 / 20 = 50 arm. The star and level bonus goes to hit points and attack only.
void UnitStatus::RecalculateGrowth(const UnitData& row, const std::string& strId, StarType star) {
    const DM& tables = *DM::Instance;
    const UnitBaseStatData& ratio = tables.unitBaseStat;
    const auto bonus = [&](StatCategory category) {
        return tables.unitStarStatData.GetStarValue(strId, category, star) +
               tables.starBaseData[star] * tables.unitLevelStatData.GetStatValue(strId, category, level);
    };
    const float curve = tables.defaultHpData.GetDefaultHp(star, level - 1, grade);
    maxHp = bonus(StatCategory::addHp) + row.baseHp + curve * row.hpCoef;
    atk = bonus(StatCategory::addAtk) + row.baseAtk + curve / ratio.atkPerHP * row.atkCoef;
    arm = row.baseArm + row.armCoef * curve / (ratio.armPerAtk * ratio.atkPerHP);
    mr = row.baseMr + row.mrCoef * curve / (ratio.mrPerAtk * ratio.atkPerHP);
}

void UnitStatus::RecalculatePassives(const std::string& strId, StarType star) {
    float bonus = 0;
    if (privateEquipStar >= 1) {
        bonus = PassiveValue(strId, PassiveType::max_hp_up, star);
        // Kept for Update, which fires the passive once when hit points run low.
        defUpPassive_ =
            DM::Instance->unitPrivateSkillValueData.GetPassiveValue(strId, PassiveType::def_up_on_low_hp, star);
    }
    // Mates are read as they stand now, so a later change of the team shows only after the next
    // recalculation. The unit's own camp picks which of the two shared passives counts for it.
    if (unitBase && unitBase->battle && unitBase->battle->unitManager) {
        const PassiveType shared = unitData->campType == CampType::brightChuru
                                       ? PassiveType::global_max_hp_up_only_bright_churu
                                       : PassiveType::global_max_hp_up_except_bright_churu;
        for (const UnitPtr& mate : unitBase->battle->unitManager->TeamList(unitBase->teamType))
            if (const Packet_Unit& record = *mate->packetData; record.privateEquipStar >= 1)
                bonus += PassiveValue(record.strId, shared, record.starType);
    }
    // The shares are added before they are applied: 0.1 and 0.05 make 1.15.
    if (bonus > 0)
        maxHp *= 1 + bonus;
}

void UnitStatus::RecalculateEquipments() {
    if (!UserData::MyUserData || !unitData)
        return;
    FlattenedStats sum;
    for (const PacketEquipPtr& piece : UserData::MyUserData->user.equipmentManager.GetEquipmentsByUnitSid(unitStrId)) {
        const EquipmentData* row = piece->Data();
        if (!row)
            continue;
        const bool sharesCamp = row->tier >= Packet_Equip::kCampTier && piece->campType() == unitData->campType;
        const float mul = sharesCamp ? Packet_Equip::kCampBonus : 1;
        const FlattenedStats stats = piece->GetStatFlatten();
        for (const auto stat : {&FlattenedStats::hp, &FlattenedStats::atk, &FlattenedStats::arm, &FlattenedStats::mr,
                                &FlattenedStats::critical})
            sum.*stat += stats.*stat * mul;
    }
    maxHp += sum.hp;
    atk += sum.atk;
    arm += sum.arm;
    mr += sum.mr;
    criticalChance += sum.critical;
}

void UnitStatus::RecalculateBuff() {
    if (!unitBase)
        return;
    BuffTotals totals;
    for (const auto& action : unitBase->GetVaildBuff())
        totals.Count(action->battleAction->battleActionType, action->value1, action->value2);
    totals.move.ApplyTo(moveSpeed);
    totals.atk.ApplyTo(atk);
    totals.arm.ApplyTo(arm);
    totals.mr.ApplyTo(mr);
    totals.range.ApplyTo(attackRange);
}

float UnitStatus::GetBattlePower(float addAtk, float addMr, float addCritDmgMul, float addHp, float addArm,
                                 float addInitialEnergy) const {
    if (!unitData)
        return -2;
    const BattlePowerCoefData& coef = *DM::Instance->battlePowerCoefData.coefData;
    constexpr float w = WeightedEnergyPerSecCoeff;
    const float attack = atk + addAtk;
    const float normalPart = coef.battlePowerNormalAtkCoef * attack * attackSpeed_BattlePower;
    // The weight w splits the ultimate between charging and starting energy. With attack 100,
    // energyPerSec 10, a divisor of 5 and initialEnergy 500, charging gives 10 * 0.75 * 100 / 5 =
    // 150 and the start 0.25 * 100 * 1.5 = 37.5, before both are scaled.
    const float skillPart = coef.battlePowerSkillAtkCoef * UltimatePowerCoef(*unitData) *
                            (energyPerSec * w * attack / coef.battlePowerEnergyPerSecCoef +
                             (1 - w) * attack * (1 + (initialEnergy + addInitialEnergy) / MaxEnergy));
    // criticalChance is in percent, hence the 0.01.
    const float critPart = coef.battlePowerCritAtkCoef * (criticalDamageMul + addCritDmgMul) * criticalChance *
                           (normalPart + skillPart) * 0.01f;
    const float power = coef.battlePowerHpCoef * (maxHp + addHp) + normalPart + skillPart + critPart +
                        coef.battlePowerArmCoef * (arm + addArm) + coef.battlePowerMrCoef * (mr + addMr);

    const auto& levelCoefs = DM::Instance->skillLevelPowerCoefData.levelCoefDic;
    const auto levelCoef = levelCoefs.find(skillLevel);
    // A skill level without a row leaves the power unscaled.
    return levelCoef == levelCoefs.end() ? power : power * levelCoef->second;
}

RowList<SkillData> UnitStatus::SkillRows(const UnitData& unit, bool inSkillEditor) {
    const RowList<SkillData>* own = FindSkillSet(unit.skillSetName);
    if (!own)
        return {};
    // A copy, because the erasing below must not reach the shared table.
    RowList<SkillData> rows = *own;
    if (!inSkillEditor)
        std::erase_if(rows, [](const SkillData* row) { return row->skillType == SkillType::townDirecting; });
    AppendCommonSkills(rows);
    return rows;
}

std::vector<SkillPtr> UnitStatus::MakeSkillList(Battle* battle) const {
    const RowList<SkillData> rows =
        unitData ? SkillRows(*unitData, battle && battle->Type() == BattleType::skillEditor) : RowList<SkillData>{};
    if (rows.empty())
        return {};
    const std::shared_ptr<SkillCooldown> cooldowns = TakeCooldowns(rows.size());
    std::vector<SkillPtr> skills;
    skills.reserve(rows.size());
    // The size before the push is both the index of the new skill and its cell in the run of
    // cooldowns. Each pointer shares ownership of the block, so a skill may outlive this list.
    for (const SkillData* row : rows)
        skills.push_back(std::make_shared<BattleSkill>(
            static_cast<int>(skills.size()), battle, battle ? battle->skillNodeManager.get() : nullptr, unitBase, row,
            std::shared_ptr<SkillCooldown>(cooldowns, cooldowns.get() + skills.size())));
    return skills;
}

} // namespace velmora
