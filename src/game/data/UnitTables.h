/*
 * Describes units, the kinds they belong to and the numbers used to rate their power, with a
 * container for most of these rows. A container takes its rows by value, and its base numbers and
 * indexes them before the derived constructor adds lookups by grade, kind, level or class. Lookups
 * that hold pointers refer to rows inside the same container, so they are valid only as long as it
 * lives.
 */
#pragma once

#include "game/data/TableDataContainer.h"

namespace velmora {

/// A hero, monster or boss. Each stat is its base plus its coefficient's share of the default HP curve.
struct UnitData : DataTable {
    UnitType unitType = UnitType::hero;
    UnitBattleType unitBattleType = UnitBattleType::normal;
    bool isBoss = false;
    CampType campType = CampType::darkBox;
    GradeType grade = GradeType::common;
    ClassType classType = ClassType::tanker;
    UnitSizeType unitSizeType = UnitSizeType::S;
    bool isOpen = true;
    // These four pair with the four coefficients below. A row that leaves out both halves of a
    // stat has 0 for it.
    float baseHp = 0, baseAtk = 0, baseArm = 0, baseMr = 0;
    float hpCoef = 0, atkCoef = 0, armCoef = 0, mrCoef = 0;
    float attackSpeed = 0, attackRange = 0, attackSplash = 0;
    float criticalChance = 0; ///< In percent.
    float criticalDamageMul = 0;
    bool isTargetable = true, isFlying = false, isMagicAtk = false;
    StarType baseStar = StarType::s0;
    float initialEnergy = 0, energyPerSec = 0, energyPerKill = 0, energyByLossHpPercent = 0;
    std::string skillSetName, prefabPath, iconPath;
    float scale = 1, uiUnitScale = 1, hpBarScale = 1, fxScale = 1;
    // A row that leaves these out keeps -1, which can be told apart from a stated radius of 0.
    float sizeRadius = -1, physicsSizeRadius = -1;
    BodyType bodyType = BodyType::Normal;
    float moveSpeed = 5;

    // A new column must be listed here as well as declared, or it is not read from the table.
    // Naming DataTable brings in its own columns, though the container replaces any stated id with
    // the row number.
    ENGINE_DERIVED_FIELDS(DataTable, unitType, unitBattleType, isBoss, campType, grade, classType, unitSizeType, isOpen,
                          baseHp, baseAtk, baseArm, baseMr, hpCoef, atkCoef, armCoef, mrCoef, attackSpeed, attackRange,
                          attackSplash, criticalChance, criticalDamageMul, isTargetable, isFlying, isMagicAtk, baseStar,
                          initialEnergy, energyPerSec, energyPerKill, energyByLossHpPercent, skillSetName, prefabPath,
                          iconPath, scale, uiUnitScale, hpBarScale, fxScale, sizeRadius, physicsSizeRadius, bodyType,
                          moveSpeed);

    /// Whether this is "default" or "000_common", which stand for no unit of their own.
    bool IsPlaceholder() const;
};

class UnitDataContainer : public TableDataContainer<UnitData> {
public:
    explicit UnitDataContainer(std::vector<UnitData> rows);

    /// Never null: an unknown id gives the row "default".
    const UnitData* GetData(std::string_view strId) const;
    // Null, after logging an error, when the grade has no units, so check the result before
    // looping. Placeholders do not count: a grade that holds nothing else gives null too.
    const RowList<UnitData>* GetUnitsByGrade(GradeType grade) const;

    // The ids of all rows in file order, placeholders included. The entry at index 0 belongs to
    // row number 1.
    std::vector<std::string> unitStrIds;
    // Each list is in file order. A grade without units has no entry at all, not an empty list.
    std::map<GradeType, RowList<UnitData>> unitDataByGradeDic;
};

/// The behaviour switches that the units of one kind share.
struct UnitTypeData : DataTable {
    UnitType unitType = UnitType::hero;
    // The key of the container's typeDic, so no two rows may share it. A row that leaves it out
    // counts as normal and clashes with the stated normal row.
    UnitBattleType unitBattleType = UnitBattleType::normal;
    // Every switch from here on is off unless the row turns it on, so a new one leaves existing
    // rows as they were.
    bool ableToBattle = false, attack = false, useSkill = false;
    bool targetAbleByEnemy = false, targetAbleByAlly = false, noDamageEffect = false, enemyOfAll = false;
    bool moveable = false, lookAtLock = false;
    bool affectUnitPhysics = false, affectEnvPhysics = false, allowPushAway = false, physicsLock = false;
    bool visible = false, affectCamera = false, visibleAfterDead = false;
    bool canGetDamage = false, immuneForceMovingCC = false, immuneAllCC = false;
    bool ignoreBuff = false, ignoreDebuff = false, ignoreHitMotion = false;
    bool ableToGetHeal = false, alwaysFullHP = false, onlyDieByTime = false, dontDie = false;
    bool levelUpOnHpZero = false, raidBossDamage = false, battleEndCheck = false;
    bool Totem = false, UseSkillToMe = false, customAI = false, singleRaidBoss = false;
    bool useBigHpBar = false, useBossWarning = false, moreStunTimeDefDown = false;
    float moreStunTime = 0, defDownOnStun = 0;

    ENGINE_DERIVED_FIELDS(DataTable, unitType, unitBattleType, ableToBattle, attack, useSkill, targetAbleByEnemy,
                          targetAbleByAlly, noDamageEffect, enemyOfAll, moveable, lookAtLock, affectUnitPhysics,
                          affectEnvPhysics, allowPushAway, physicsLock, visible, affectCamera, visibleAfterDead,
                          canGetDamage, immuneForceMovingCC, immuneAllCC, ignoreBuff, ignoreDebuff, ignoreHitMotion,
                          ableToGetHeal, alwaysFullHP, onlyDieByTime, dontDie, levelUpOnHpZero, raidBossDamage,
                          battleEndCheck, Totem, UseSkillToMe, customAI, singleRaidBoss, useBigHpBar, useBossWarning,
                          moreStunTimeDefDown, moreStunTime, defDownOnStun);
};

// Adds a lookup by battle type to those by row number and string id. The operator declared here
// would hide the inherited ones without the using line.
class UnitTypeDataContainer : public TableDataContainer<UnitTypeData> {
public:
    // Throws when two rows share a string id or a battle type.
    explicit UnitTypeDataContainer(std::vector<UnitTypeData> rows);

    using TableDataContainer::operator[];
    /// Throws for a kind without a row.
    const UnitTypeData* operator[](UnitBattleType type) const;

    // Filled only by the constructor. A type that no row names is absent, and the operator above
    // turns that into an exception.
    std::map<UnitBattleType, const UnitTypeData*> typeDic;
};

/// The ratios that turn the default HP curve into attack, armour and magic resistance.
struct UnitBaseStatData : DataTable_NoId {
    float atkPerHP = 0, armPerAtk = 0, mrPerAtk = 0, critical = 0, attackSpeed = 0;

    ENGINE_FIELDS(atkPerHP, armPerAtk, mrPerAtk, critical, attackSpeed);
};

/// The weights of the battle-power estimate.
struct BattlePowerCoefData : DataTable_NoId {
    float battlePowerHpCoef = 0, battlePowerNormalAtkCoef = 0, battlePowerSkillAtkCoef = 0;
    float battlePowerCritAtkCoef = 0, battlePowerArmCoef = 0, battlePowerMrCoef = 0;
    float battlePowerEnergyPerSecCoef = 0;

    ENGINE_FIELDS(battlePowerHpCoef, battlePowerNormalAtkCoef, battlePowerSkillAtkCoef, battlePowerCritAtkCoef,
                  battlePowerArmCoef, battlePowerMrCoef, battlePowerEnergyPerSecCoef);
};

// A table read for its first row only; further rows are kept in dataList but coefData does not
// reach them.
class BattlePowerCoefDataContainer : public TableDataContainer_NoId<BattlePowerCoefData> {
public:
    explicit BattlePowerCoefDataContainer(std::vector<BattlePowerCoefData> rows);

    // Never null, since construction fails without rows. It points into dataList, which the
    // container neither copies nor moves.
    const BattlePowerCoefData* coefData;
};

// The coefficient of one skill level, with the level itself as the key.
struct SkillLevelPowerCoefData : DataTable {
    int skillLevel = 0;
    float coef = 0;

    ENGINE_DERIVED_FIELDS(DataTable, skillLevel, coef);

    // Replaces any strId in the table, so rows need not state one: level 3 is found under "3".
    std::string MakeStrId() const { return std::to_string(skillLevel); }
};

class SkillLevelPowerCoefDataContainer : public TableDataContainer<SkillLevelPowerCoefData> {
public:
    explicit SkillLevelPowerCoefDataContainer(std::vector<SkillLevelPowerCoefData> rows);

    // Holds just the levels that have a row. With rows for 1 and 5, level 3 has no entry; nothing
    // is carried over from the level below.
    std::map<int, float> levelCoefDic;
};

// The modifier of one class, keyed by the class.
struct ClassBattlePowerModData : DataTable {
    ClassType classType = ClassType::none;
    float mod = 0;

    ENGINE_DERIVED_FIELDS(DataTable, classType, mod);

    // The enumerator's name, which makes a second row for the same class fail the construction.
    std::string MakeStrId() const;
};

class ClassBattlePowerModDataContainer : public TableDataContainer<ClassBattlePowerModData> {
public:
    explicit ClassBattlePowerModDataContainer(std::vector<ClassBattlePowerModData> rows);

    // Values are copied from the rows. A class without a row is absent, so look it up with find;
    // at would throw.
    std::map<ClassType, float> classTypeModDic;
};

} // namespace velmora
