/*
 * Declares plain rows whose members are the columns of a table, each with a default. Rows that use
 * ENGINE_DERIVED_FIELDS take in the fields of DataTable as well, while the others list only their
 * own members in ENGINE_FIELDS. A column is both declared and listed, so the two places must be
 * changed together.
 */
#pragma once

#include "game/data/TableDataContainer.h"

namespace velmora {

// The rows of tables that the archives do not carry, and that no feature reads yet.

struct UnitPoseWeaponData {
    std::string unitId, animationName;
    bool weaponOn = true;

    ENGINE_FIELDS(unitId, animationName, weaponOn);
};

struct CatIdleAnimationData {
    std::string category, aniName;
    int loopMin = 1, loopMax = 1, probability = 1;

    ENGINE_FIELDS(category, aniName, loopMin, loopMax, probability);
};

struct PairAniData {
    std::string aniName;
    int count = 0;
    std::string positionPrefabName;

    ENGINE_FIELDS(aniName, count, positionPrefabName);
};

/// A unit placed by hand in a wave.
struct StageUnitData : DataTable {
    std::string stageId;
    // An unset spawnIndex of -1 cannot be mistaken for an index counted from zero, whereas an
    // unset waveIndex equals the first one.
    int waveIndex = 0, spawnIndex = -1, unitPosition = 0;
    std::string unitStrId;
    int level = 0, skillLevel = 1;
    StarType starType = StarType::s0;
    bool hasWarning = false;
    ENGINE_DERIVED_FIELDS(DataTable, stageId, waveIndex, spawnIndex, unitPosition, unitStrId, level, skillLevel,
                          starType, hasWarning);

    std::string ToString() const;
};

/// One member of a ready-made team.
struct AllyPresetData : DataTable_NoId {
    std::string presetId;
    int waveIndex = 0, unitPosition = 0;
    std::string unitStrId;
    int level = 0;
    StarType starType = StarType::s0;
    int skillLevel = 1;
    ENGINE_FIELDS(presetId, waveIndex, unitPosition, unitStrId, level, starType, skillLevel);
};

// A type of its own with the same fields, so that code which goes by the row type can tell the
// enemy table from the ally table. It still passes wherever an AllyPresetData reference is
// expected.
struct EnemyPresetData : AllyPresetData {};

/// The damage multipliers of one camp against each of the others.
struct CampDamageMultiplyChartData {
    CampType attackCamp = CampType::darkBox;
    // A factor of 1 leaves damage unchanged, so a camp without a given value is neutral.
    float noble = 1, mystic = 1, wildus = 1, darkBox = 1, brightChuru = 1, stella = 1, none = 1;

    ENGINE_FIELDS(attackCamp, noble, mystic, wildus, darkBox, brightChuru, stella, none);

    // Not in the field list above, so it is no column of the row and starts empty.
    std::vector<float> byEnemyCamp;
};

struct EquipmentPresetData : DataTable {
    GradeType grade = GradeType::common;
    int level = 0;
    StarType starType = StarType::s0;

    ENGINE_DERIVED_FIELDS(DataTable, grade, level, starType);
};

struct AccOptionUnlockCountData {
    int currentOptionUnlockCount = 0, optionChangeCost = 0;

    ENGINE_FIELDS(currentOptionUnlockCount, optionChangeCost);
};

struct AccGradeProbabilityData {
    GradeType grade = GradeType::common;
    float probability = 0;

    ENGINE_FIELDS(grade, probability);

    std::string ToString() const;
};

struct AccOptionCategoryData : DataTable {
    AccOptionCategory accOptionCategory = AccOptionCategory::atk_increase;
    float optionProbability = 0, common = 0, rare = 0, epic = 0, legend = 0;

    ENGINE_DERIVED_FIELDS(DataTable, accOptionCategory, optionProbability, common, rare, epic, legend);

    std::string ToString() const;
};

} // namespace velmora
