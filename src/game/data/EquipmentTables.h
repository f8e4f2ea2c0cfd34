#pragma once

#include <array>

#include "game/data/TableDataContainer.h"

namespace velmora {

/// One stat of a piece of equipment at one level.
struct EquipmentStat {
    EquipmentStatCategory category = EquipmentStatCategory::MR;
    double value = 0;
};

/// How one stat of a piece grows with its level: a linear part plus an exponential one.
struct EquipmentStatValue {
    EquipmentStatCategory statCategory = EquipmentStatCategory::none;
    float statBase = 0, statLevelCoef = 0, statExpCoef = 0, statExpFactor = 0;

    double GetStatValue(int level) const;
    EquipmentStatCategory GetStatCategory() const { return statCategory; }
    std::string ToString() const;
};

/// A kind of equipment. Saves hold its row number, so rows are only ever appended to the table.
struct EquipmentData : DataTable {
    int tier = -1;
    EquipType equipmentType = EquipType::weapon;
    ClassType classType = ClassType::tanker;
    CampType campType = CampType::darkBox;
    EquipmentStatCategory stat1Category = EquipmentStatCategory::none;
    float stat1Base = 0, stat1LevelCoef = 0, stat1ExpCoef = 0, stat1ExpFactor = 0;
    EquipmentStatCategory stat2Category = EquipmentStatCategory::none;
    float stat2Base = 0, stat2LevelCoef = 0, stat2ExpCoef = 0, stat2ExpFactor = 0;
    std::string iconName;
    int itemOrder = -1;

    ENGINE_DERIVED_FIELDS(DataTable, tier, equipmentType, classType, campType, stat1Category, stat1Base, stat1LevelCoef,
                          stat1ExpCoef, stat1ExpFactor, stat2Category, stat2Base, stat2LevelCoef, stat2ExpCoef,
                          stat2ExpFactor, iconName, itemOrder);

    std::string ToString() const;
};

class EquipmentDataContainer : public TableDataContainer<EquipmentData> {
public:
    explicit EquipmentDataContainer(std::vector<EquipmentData> rows);

    /// The first stat for index 0, the second for any other. An unknown id is logged and gives a zero stat.
    EquipmentStat GetStat(std::string_view strId, int level, int statIndex) const;

    RowList<EquipmentData> equipments;
    TextMap<std::array<EquipmentStatValue, 2>> strIdStatDic;
};

/// What the levels of one tier of equipment cost.
struct EquipmentLvUpExpData : DataTable_NoId {
    int tier = 0, expBase = 0, expLevelCoef = 0, expExpCoef = 0;
    double expExpFactor = 0;
    int maxUpgradeLevel = 0, baseConsumeExp = 0, disassembleExp = 0;

    ENGINE_FIELDS(tier, expBase, expLevelCoef, expExpCoef, expExpFactor, maxUpgradeLevel, baseConsumeExp,
                  disassembleExp);
};

class EquipmentLvUpExpDataContainer : public TableDataContainer_NoId<EquipmentLvUpExpData> {
public:
    explicit EquipmentLvUpExpDataContainer(std::vector<EquipmentLvUpExpData> rows);

    /// Throws for a tier without a row.
    const EquipmentLvUpExpData& GetLevelUpDataInfo(int tier) const;
    int GetMaxLevel(int tier) const { return GetLevelUpDataInfo(tier).maxUpgradeLevel; }

    std::map<int, const EquipmentLvUpExpData*> tierDataDic;
};

/// The level curve of one tier, worked out once. Entry i of each table belongs to level i + 1.
class BaseLevelUpExpData {
public:
    explicit BaseLevelUpExpData(const EquipmentLvUpExpData& row);

    double CalculateRequiredExp(int level) const;
    /// What the step to `level` costs; 0 outside the tier's levels.
    double GetRequiredExp(int level) const;
    double GetTotalExpFromLevel(int level) const;
    int GetLevelFromExp(double exp) const;
    int GetMaxLevel() const { return row_->maxUpgradeLevel; }
    double GetBaseConsumeExp() const { return row_->baseConsumeExp; }
    double GetDisassembleExp() const { return row_->disassembleExp; }

private:
    const EquipmentLvUpExpData* row_;
    std::vector<double> requiredLevelExpTable_, accumulatedLevelExpTable_;
};

/// The level curves of all tiers. A tier outside 1 to `DM::MaxTier` throws.
class EquipmentLevelUpExpData {
public:
    explicit EquipmentLevelUpExpData(const EquipmentLvUpExpDataContainer& table);

    double GetRequiredExp(int tier, int level) const { return CurveOf(tier).GetRequiredExp(level); }
    double GetTotalExpFromLevel(int tier, int level) const { return CurveOf(tier).GetTotalExpFromLevel(level); }
    int GetLevelFromExp(int tier, double exp) const { return CurveOf(tier).GetLevelFromExp(exp); }
    int GetMaxLevel(int tier) const { return CurveOf(tier).GetMaxLevel(); }
    double GetBaseConsumeExp(int tier) const { return CurveOf(tier).GetBaseConsumeExp(); }
    double GetDisassembleExp(int tier) const { return CurveOf(tier).GetDisassembleExp(); }

private:
    const BaseLevelUpExpData& CurveOf(int tier) const { return levelUpDatas_.at(tier - 1); }

    std::vector<BaseLevelUpExpData> levelUpDatas_;
};

} // namespace velmora
