#pragma once

#include <optional>

#include "game/data/TableDataContainer.h"

namespace velmora {

struct PrivateSkillValueGroup;
struct SkillData;

/// The numbers of one action of one skill. The rows of an action stand in level order, from level 1.
struct UnitSkillValue : DataTable {
    std::string unitStrId, skillId;
    int level = 1;
    BattleActionType battleActionType = BattleActionType::damage;
    float value1 = 0, value2 = 0, value3 = 0, duration = 0;

    ENGINE_DERIVED_FIELDS(DataTable, unitStrId, skillId, level, battleActionType, value1, value2, value3, duration);

    std::string MakeStrId() const;

    /// The table value `a` as a hero's private equipment `b` changes it; nothing when both are null.
    static std::optional<UnitSkillValue> AddSkillValue(const SkillData& skillData, const UnitSkillValue* a,
                                                       const PrivateSkillValueGroup* b);
};

/// `a` with the four values of `b` added.
UnitSkillValue operator+(UnitSkillValue a, const UnitSkillValue& b);

/// What a hero's private equipment adds to, or puts in place of, a skill value or passive at one star.
struct UnitPrivateSkillValue : DataTable {
    std::string unitStrId;
    UnitPrivateSkillType type = UnitPrivateSkillType::newBattleAction;
    PassiveType passiveType = PassiveType::none;
    BattleActionType battleActionType = BattleActionType::damage;
    StarType star = StarType::s0;
    float value1 = 0, value2 = 0, value3 = 0, duration = 0;

    ENGINE_DERIVED_FIELDS(DataTable, unitStrId, type, passiveType, battleActionType, star, value1, value2, value3,
                          duration);

    std::string MakeStrId() const;
};

/// A private row together with its numbers in the form of a skill value.
struct PrivateSkillValueGroup {
    const UnitPrivateSkillValue* privateSkillValue = nullptr;
    UnitSkillValue skillValue;
};

/// The private values, which count from the fifth star on. A star without a row of its own reads the first row.
class UnitPrivateSkillValueContainer : public TableDataContainer<UnitPrivateSkillValue> {
public:
    explicit UnitPrivateSkillValueContainer(std::vector<UnitPrivateSkillValue> rows);

    const PrivateSkillValueGroup* GetSkillValue(std::string_view unitStrId, BattleActionType type, StarType star) const;
    const PrivateSkillValueGroup* GetPassiveValue(std::string_view unitStrId, PassiveType type, StarType star) const;
    std::optional<RowList<UnitPrivateSkillValue>> GetSkillData(std::string_view unitStrId, StarType star) const;
    const RowList<UnitPrivateSkillValue>* GetSkillList(std::string_view unitStrId) const;

    TextMap<RowList<UnitPrivateSkillValue>> unitSkillListDic;
    TextMap<std::map<BattleActionType, std::vector<PrivateSkillValueGroup>>> unitSkillValueGroup;
    TextMap<std::map<PassiveType, std::vector<PrivateSkillValueGroup>>> passiveValueGroup;
};

/// Either may be null.
struct SkillValueData {
    const UnitSkillValue* skillValue = nullptr;
    const PrivateSkillValueGroup* privateGroup = nullptr;
};

class UnitSkillValueContainer : public TableDataContainer<UnitSkillValue> {
public:
    using ValueByBattleAction = std::map<BattleActionType, RowList<UnitSkillValue>>;
    using ValueBySkill = TextMap<ValueByBattleAction>;

    explicit UnitSkillValueContainer(std::vector<UnitSkillValue> rows);

    /// The action's value at a skill level, which is clamped to the levels that have rows.
    SkillValueData GetValueData(std::string_view unitStrId, std::string_view skillStrId, StarType starType,
                                BattleActionType battleActionType, int level, bool privateEquip) const;

    TextMap<ValueBySkill> skillValueByUnitId;
};

struct UnitPassiveData : DataTable {
    std::string unitStrId;
    PassiveType passiveType = PassiveType::none;
    float value1 = 1, value2 = 0, value3 = 0, duration = 1;

    ENGINE_DERIVED_FIELDS(DataTable, unitStrId, passiveType, value1, value2, value3, duration);

    std::string MakeStrId() const;
};

class UnitPassiveDataContainer : public TableDataContainer<UnitPassiveData> {
public:
    explicit UnitPassiveDataContainer(std::vector<UnitPassiveData> rows);

    const RowList<UnitPassiveData>* GetUnitPassives(std::string_view unitStrId) const;

    TextMap<RowList<UnitPassiveData>> unitDic;
};

} // namespace velmora
