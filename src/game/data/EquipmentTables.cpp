/*
 * Turns equipment rows into stats that can be looked up by text id, and tier rows into level
 * curves. A curve is worked out once, in its constructor, so later questions about cost read
 * stored tables instead of evaluating the formula again. EquipmentLevelUpExpData builds its curves
 * through the tier lookup of the container passed to it. Each curve keeps a pointer to its row
 * there, so that container must outlive the curves.
 */
#include "game/data/EquipmentTables.h"

#include "game/data/DM.h"
#include "game/data/TableIndexes.h"
#include "game/utility/Format.h"
#include "game/utility/StringExtensions.h"
#include "game/utility/VLUtility_Math.h"

#include <cmath>

namespace velmora {

// Level 1 has zero steps and any factor to the power 0 is 1, so it yields statBase + statExpCoef,
// not statBase alone. With base 10, level coefficient 2, exponential coefficient 3 and factor 2,
// level 3 gives 4 * 3 + (10 + 2 * 2) = 26.
double EquipmentStatValue::GetStatValue(int level) const {
    const auto steps = static_cast<float>(level - 1);
    return std::pow(double{statExpFactor}, steps) * statExpCoef + (statBase + statLevelCoef * steps);
}

std::string EquipmentStatValue::ToString() const {
    return Format("{0}, base: {1}, levelCo: {2}, expCo: {3}, expFac: {4}", statCategory, statBase, statLevelCoef,
                  statExpCoef, statExpFactor);
}

std::string EquipmentData::ToString() const {
    return Format("name: {0}, type: {1}, class: {2}, stat1: {3}, stat2: {4}", strId, equipmentType, classType,
                  stat1Category, stat2Category);
}

EquipmentDataContainer::EquipmentDataContainer(std::vector<EquipmentData> rows) : TableDataContainer(std::move(rows)) {
    for (const EquipmentData& row : dataList) {
        if (StringExtensions::Trim(row.strId).empty())
            continue;
        // The list points into dataList, so dataList must not grow or be reordered after this
        // loop.
        equipments.push_back(&row);
        auto& [first, second] = strIdStatDic[row.strId];
        first = {row.stat1Category, row.stat1Base, row.stat1LevelCoef, row.stat1ExpCoef, row.stat1ExpFactor};
        second = {row.stat2Category, row.stat2Base, row.stat2LevelCoef, row.stat2ExpCoef, row.stat2ExpFactor};
    }
}

EquipmentStat EquipmentDataContainer::GetStat(std::string_view strId, int level, int statIndex) const {
    const auto* stats = FindEntry(strIdStatDic, strId);
    if (!stats) {
        Log::Error("no key {}", strId);
        return {};
    }
    const EquipmentStatValue& stat = (*stats)[statIndex == 0 ? 0 : 1];
    return {stat.GetStatCategory(), stat.GetStatValue(level)};
}

EquipmentLvUpExpDataContainer::EquipmentLvUpExpDataContainer(std::vector<EquipmentLvUpExpData> rows)
    : TableDataContainer_NoId(std::move(rows)) {
    IndexRows(tierDataDic, dataList, &EquipmentLvUpExpData::tier);
}

const EquipmentLvUpExpData& EquipmentLvUpExpDataContainer::GetLevelUpDataInfo(int tier) const {
    return *RequireEntry(tierDataDic, tier, "EquipmentLvUpExpData");
}

BaseLevelUpExpData::BaseLevelUpExpData(const EquipmentLvUpExpData& row) : row_(&row) {
    // A maximum of 0 would make GetTotalExpFromLevel read index -1.
    if (GetMaxLevel() < 1)
        Fail("EquipmentLvUpExpData: tier {} has no levels", row.tier);
    double total = 0;
    // Runs one level past the maximum, so the last total belongs to level maximum + 1.
    // GetLevelFromExp compares against that entry, while the other lookups stop at the maximum.
    for (int level = 1; level <= GetMaxLevel() + 1; ++level) {
        requiredLevelExpTable_.push_back(CalculateRequiredExp(level));
        accumulatedLevelExpTable_.push_back(total += requiredLevelExpTable_.back());
    }
}

double BaseLevelUpExpData::CalculateRequiredExp(int level) const {
    // Level 1 is where a piece starts, so it costs nothing.
    if (level < 2)
        return 0;
    const double steps = level - 1;
    const double exp =
        std::pow(row_->expExpFactor, steps) * row_->expExpCoef + (row_->expBase + row_->expLevelCoef * steps);
    return std::nearbyint(exp); // Halves go to the even neighbour.
}

double BaseLevelUpExpData::GetRequiredExp(int level) const {
    return level < 1 || level > GetMaxLevel() ? 0 : requiredLevelExpTable_[level - 1];
}

double BaseLevelUpExpData::GetTotalExpFromLevel(int level) const {
    return level < 1 ? 0 : accumulatedLevelExpTable_[std::min(level, GetMaxLevel()) - 1];
}

int BaseLevelUpExpData::GetLevelFromExp(double exp) const {
    if (exp <= 0)
        return 1;
    return exp >= accumulatedLevelExpTable_.back() ? GetMaxLevel()
                                                   : VLUtility::GetLevelFromExp(accumulatedLevelExpTable_, exp);
}

EquipmentLevelUpExpData::EquipmentLevelUpExpData(const EquipmentLvUpExpDataContainer& table) {
    // Tiers are added in order from 1 because CurveOf reads index tier - 1. A tier without a row
    // makes the constructor throw.
    for (int tier = 1; tier <= DM::MaxTier; ++tier)
        levelUpDatas_.emplace_back(table.GetLevelUpDataInfo(tier));
}

} // namespace velmora
