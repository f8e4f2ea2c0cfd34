#pragma once

#include <array>

#include "game/data/TableDataContainer.h"

namespace velmora {

inline constexpr int kStarStepCount = static_cast<int>(StarType::count);

/// The star that many steps above `star`.
constexpr StarType operator+(StarType star, int steps) {
    return static_cast<StarType>(static_cast<int>(star) + steps);
}

/// Row i describes grade i.
struct GradeBaseData : DataTable_NoId {
    GradeType grade = GradeType::common;
    float statMulValue = 0;
    StarType maxStar = StarType::s0, maxHeroStar = StarType::s0;

    ENGINE_FIELDS(grade, statMulValue, maxStar, maxHeroStar);
};

class GradeBaseDataContainer : public TableDataContainer_NoId<GradeBaseData> {
public:
    using TableDataContainer_NoId::TableDataContainer_NoId;

    /// The grade's stat multiplier.
    float operator[](GradeType grade) const;
    StarType GetMaxStar(GradeType grade) const;
    StarType GetMaxHeroStar(GradeType grade) const;
};

/// Row i describes star step i and the price of reaching it.
struct StarBaseData : DataTable_NoId {
    StarType starType = StarType::s0;
    float statMulValue = 0;
    int soulStoneCount = 0, maxLevel = 0, starUpStoneCount = 0, gold = 0;

    ENGINE_FIELDS(starType, statMulValue, soulStoneCount, maxLevel, starUpStoneCount, gold);
};

struct StarInfo {
    int soulStoneCount = 0, starUpStoneCount = 0, gold = 0;
};

/// The star steps. Every lookup reads a star outside the fifteen steps as the nearest step.
class StarBaseDataContainer : public TableDataContainer_NoId<StarBaseData> {
public:
    explicit StarBaseDataContainer(std::vector<StarBaseData> rows);

    /// The star's stat multiplier.
    float operator[](StarType star) const { return RowOf(star).statMulValue; }
    int GetSoulStoneCount(StarType star) const { return RowOf(star).soulStoneCount; }
    int GetStarUpStoneCount(StarType star) const { return RowOf(star).starUpStoneCount; }
    int GetGold(StarType star) const { return RowOf(star).gold; }
    int GetMaxLevel(StarType star) const { return RowOf(star).maxLevel; }
    StarInfo GetStarInfo(StarType star) const;
    int S0FullCount() const { return GetSoulStoneCount(StarType::s0); }
    int GetAccumulatedSoulStoneCount(StarType star) const;
    int GetLeftSoulStoneToStar(StarType star, int current) const;
    int GetLeftSoulStoneToMaxStar(GradeType grade, int current) const;
    /// The highest star that `current` soul stones pay for, counted from the first.
    StarType GetStarTypeBySoulStone(int current) const;
    float GetStatMulRateDelta(StarType before, StarType after) const { return (*this)[after] / (*this)[before]; }

    std::vector<int> accumulatedNeedSoulStone;

private:
    const StarBaseData& RowOf(StarType star) const;
};

/// Row i holds the hit points of a plain unit at level i + 1.
struct DefaultHpData : DataTable_NoId {
    int level = 0;
    float defaultHp = 0;

    ENGINE_FIELDS(level, defaultHp);
};

/// The one curve that every stat of every unit grows along.
class DefaultHpDataContainer : public TableDataContainer_NoId<DefaultHpData> {
public:
    DefaultHpDataContainer(std::vector<DefaultHpData> rows, const StarBaseDataContainer& stars,
                           const GradeBaseDataContainer& grades);

    /// Levels have no cap, so one past the table reads its last row.
    float GetDefaultHp(StarType star, int levelIndex, GradeType grade) const;

private:
    const StarBaseDataContainer& stars_;
    const GradeBaseDataContainer& grades_;
};

/// A unit id, or "default", to its values of one stat.
template <std::size_t Count> using StatValuesByUnit = TextMap<std::array<float, Count>>;

/// The bonus that a unit gains at every tenth level.
struct UnitLevelStatData : DataTable {
    std::string unitStrId;
    StatCategory category = StatCategory::addHp;
    float lv10 = 0, lv20 = 0, lv30 = 0, lv40 = 0, lv50 = 0, lv60 = 0, lv70 = 0;
    float lv80 = 0, lv90 = 0, lv100 = 0, lv110 = 0, lv120 = 0, lv130 = 0;

    ENGINE_DERIVED_FIELDS(DataTable, unitStrId, category, lv10, lv20, lv30, lv40, lv50, lv60, lv70, lv80, lv90, lv100,
                          lv110, lv120, lv130);
};

class UnitLevelStatDataContainer : public TableDataContainer<UnitLevelStatData> {
public:
    explicit UnitLevelStatDataContainer(std::vector<UnitLevelStatData> rows);

    /// The sum of the bonuses up to `level`, from the unit's own row or else the row "default".
    float GetStatValue(std::string_view unitStrId, StatCategory category, int level) const;

    std::array<StatValuesByUnit<13>, 4> unitLevelStatByStatCategoryDic;
};

/// The bonus that a unit has at each star.
struct UnitStarStatData : DataTable {
    std::string unitStrId;
    StatCategory category = StatCategory::addHp;
    float s0 = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0, s7 = 0;
    float s8 = 0, s9 = 0, s10 = 0, s11 = 0, s12 = 0, s13 = 0, s14 = 0;

    ENGINE_DERIVED_FIELDS(DataTable, unitStrId, category, s0, s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, s13,
                          s14);
};

class UnitStarStatDataContainer : public TableDataContainer<UnitStarStatData> {
public:
    explicit UnitStarStatDataContainer(std::vector<UnitStarStatData> rows);

    /// From the unit's own row or else the row "default".
    float GetStarValue(std::string_view unitStrId, StatCategory category, StarType star) const;

    std::array<StatValuesByUnit<kStarStepCount>, 4> unitStarByStatCategory;
};

/// Row i holds the cost of reaching level i + 1.
struct UnitLvUpData : DataTable_NoId {
    int level = 1;
    double needExp = 1, needGold = 1;

    ENGINE_FIELDS(level, needExp, needGold);
};

/// What hero levels cost, in whole numbers. A level past the table costs as much as its last.
class UnitLvUpDataContainer : public TableDataContainer_NoId<UnitLvUpData> {
public:
    explicit UnitLvUpDataContainer(std::vector<UnitLvUpData> rows);

    double GetRequiredExp(int level) const { return exp_.Required(level); }
    double GetRequiredGold(int level) const { return gold_.Required(level); }
    double GetTotalExpFromLevel(int level) const { return exp_.Total(level); }
    double GetTotalGoldFromLevel(int level) const { return gold_.Total(level); }

private:
    struct Costs {
        std::vector<double> needs, totals;

        void Append(double need);
        double Required(int level) const;
        double Total(int level) const;
    };

    Costs exp_, gold_;
};

} // namespace velmora
