/*
 * Works out what grades, stars and levels give a unit and what they cost. The constructors do the
 * adding up: soul stones, level bonuses and hero level costs are stored as running totals, so a
 * lookup mostly just picks an entry. Stars are clamped to a valid step, whereas a grade without a
 * row throws when its multiplier is read. DefaultHpDataContainer keeps references to the star and
 * grade containers, so both must outlive it.
 */
#include "game/data/GrowthTables.h"

#include "game/data/DM.h"
#include "game/data/TableIndexes.h"

#include <cmath>
#include <numeric>

namespace velmora {

namespace {

int StepOf(StarType star) {
    return std::clamp(ToInt(star), 0, kStarStepCount - 1);
}

// Grades outside this range get s0 from the two maximum star lookups, which then never index the
// table with them.
bool HasStarLimit(GradeType grade) {
    return grade >= GradeType::common && grade <= GradeType::legend;
}

template <class Row, size_t Count>
void AddStatValues(std::array<StatValuesByUnit<Count>, 4>& byCategory, const Row& row,
                   const std::array<float, Count>& values) {
    // emplace does not overwrite, so a second row for the same unit and category is reported as a
    // repeated key instead of replacing the first.
    if (!byCategory.at(ToInt(row.category)).emplace(row.unitStrId, values).second)
        ThrowRepeatedKey(TypeName(typeid(Row)), row.unitStrId + " " + EnumName(row.category));
}

template <size_t Count>
const std::array<float, Count>& OwnOrDefault(const StatValuesByUnit<Count>& byUnit, std::string_view unitStrId,
                                             std::string_view table) {
    // The fallback works per category: a unit with its own row for one stat still takes the
    // default row for another. The default row is required only when the unit has none.
    const auto* own = FindEntry(byUnit, unitStrId);
    return own ? *own : RequireEntry(byUnit, kDefaultRowId, table);
}

} // namespace

float GradeBaseDataContainer::operator[](GradeType grade) const {
    return dataList.at(ToInt(grade)).statMulValue;
}

StarType GradeBaseDataContainer::GetMaxStar(GradeType grade) const {
    return HasStarLimit(grade) ? dataList.at(ToInt(grade)).maxStar : StarType::s0;
}

StarType GradeBaseDataContainer::GetMaxHeroStar(GradeType grade) const {
    return HasStarLimit(grade) ? dataList.at(ToInt(grade)).maxHeroStar : StarType::s0;
}

StarBaseDataContainer::StarBaseDataContainer(std::vector<StarBaseData> rows)
    : TableDataContainer_NoId(std::move(rows)) {
    int sum = 0;
    // Counts of 10, 20 and 30 are stored as 10, 30 and 60. The first step's own count is included.
    for (const StarBaseData& row : dataList)
        accumulatedNeedSoulStone.push_back(sum += row.soulStoneCount);
}

StarInfo StarBaseDataContainer::GetStarInfo(StarType star) const {
    const StarBaseData& row = RowOf(star);
    return {row.soulStoneCount, row.starUpStoneCount, row.gold};
}

int StarBaseDataContainer::GetAccumulatedSoulStoneCount(StarType star) const {
    return accumulatedNeedSoulStone.at(StepOf(star));
}

int StarBaseDataContainer::GetLeftSoulStoneToStar(StarType star, int current) const {
    // Negative once the unit holds more than the star needs: a total of 30 with 50 in hand gives
    // -20.
    return GetAccumulatedSoulStoneCount(star) - current;
}

int StarBaseDataContainer::GetLeftSoulStoneToMaxStar(GradeType grade, int current) const {
    // Reads the grade table through DM::Instance, so this needs the instance to be set.
    return GetLeftSoulStoneToStar(DM::Instance->gradeBaseData.GetMaxStar(grade), current);
}

StarType StarBaseDataContainer::GetStarTypeBySoulStone(int current) const {
    // Searches down from the top step. With totals 10, 30, 60 and so on upwards, 45 stones stop at
    // step 1. Step 0 is the floor, even for fewer stones than it costs.
    int step = kStarStepCount - 1;
    while (step > 0 && accumulatedNeedSoulStone.at(step) > current)
        --step;
    return StarType::s0 + step;
}

const StarBaseData& StarBaseDataContainer::RowOf(StarType star) const {
    return dataList.at(StepOf(star));
}

DefaultHpDataContainer::DefaultHpDataContainer(std::vector<DefaultHpData> rows, const StarBaseDataContainer& stars,
                                               const GradeBaseDataContainer& grades)
    : TableDataContainer_NoId(std::move(rows)), stars_(stars), grades_(grades) {}

float DefaultHpDataContainer::GetDefaultHp(StarType star, int levelIndex, GradeType grade) const {
    // levelIndex counts from 0, so level 1 is index 0. A base of 100 with multipliers 1.5 and 2
    // gives 300.
    return AtClamped(dataList, levelIndex).defaultHp * stars_[star] * grades_[grade];
}

UnitLevelStatDataContainer::UnitLevelStatDataContainer(std::vector<UnitLevelStatData> rows)
    : TableDataContainer(std::move(rows)) {
    for (const UnitLevelStatData& row : dataList) {
        std::array sums{row.lv10, row.lv20, row.lv30,  row.lv40,  row.lv50,  row.lv60, row.lv70,
                        row.lv80, row.lv90, row.lv100, row.lv110, row.lv120, row.lv130};
        // Summed in place, so each entry holds all bonuses up to its level: 5, 3, 2 becomes 5, 8,
        // 10.
        std::partial_sum(sums.begin(), sums.end(), sums.begin());
        AddStatValues(unitLevelStatByStatCategoryDic, row, sums);
    }
}

float UnitLevelStatDataContainer::GetStatValue(std::string_view unitStrId, StatCategory category, int level) const {
    // Without this check, level 9 would give index -1, which the clamped read below would turn
    // into the level 10 bonus. Level 29 gives 29 / 10 - 1 = 1, the level 20 sum.
    if (level < 10)
        return 0;
    const auto& byUnit = unitLevelStatByStatCategoryDic.at(ToInt(category));
    return AtClamped(OwnOrDefault(byUnit, unitStrId, "UnitLevelStatData"), level / 10 - 1);
}

UnitStarStatDataContainer::UnitStarStatDataContainer(std::vector<UnitStarStatData> rows)
    : TableDataContainer(std::move(rows)) {
    for (const UnitStarStatData& row : dataList)
        AddStatValues(unitStarByStatCategory, row,
                      std::array{row.s0, row.s1, row.s2, row.s3, row.s4, row.s5, row.s6, row.s7, row.s8, row.s9,
                                 row.s10, row.s11, row.s12, row.s13, row.s14});
}

float UnitStarStatDataContainer::GetStarValue(std::string_view unitStrId, StatCategory category, StarType star) const {
    // The unchecked index is within bounds because StepOf clamps to the array's length.
    return OwnOrDefault(unitStarByStatCategory.at(ToInt(category)), unitStrId, "UnitStarStatData")[StepOf(star)];
}

UnitLvUpDataContainer::UnitLvUpDataContainer(std::vector<UnitLvUpData> rows)
    : TableDataContainer_NoId(std::move(rows)) {
    // Rows must be in level order from 1, as their position and not their level field decides the
    // level.
    for (const UnitLvUpData& row : dataList) {
        exp_.Append(row.needExp);
        gold_.Append(row.needGold);
    }
}

void UnitLvUpDataContainer::Costs::Append(double need) {
    // Rounding comes before adding, so a total equals the sum of the costs shown for its levels:
    // 2.5 and 3.5 become 2 and 4, total 6.
    needs.push_back(std::nearbyint(need)); // Halves go to the even neighbour.
    totals.push_back((totals.empty() ? 0 : totals.back()) + needs.back());
}

double UnitLvUpDataContainer::Costs::Required(int level) const {
    return level < 1 ? 0 : AtClamped(needs, level - 1);
}

double UnitLvUpDataContainer::Costs::Total(int level) const {
    if (level < 1)
        return 0;
    // Each level past the table adds the last cost again. With costs 10, 20, 30, level 5 is two
    // past the end: 60 + 30 * 2 = 120. Inside the table the count is 0 and adds nothing.
    const auto levelsPastTable = std::max<int64_t>(level - std::ssize(totals), 0);
    return AtClamped(totals, level - 1) + Required(level) * static_cast<double>(levelsPastTable);
}

} // namespace velmora
