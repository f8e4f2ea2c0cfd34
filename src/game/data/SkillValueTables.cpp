/*
 * Indexes the per-unit skill numbers, the private equipment rows and the passives, and finds the
 * value of an action at a given level and star. GetValueData pairs a table row with a private
 * group, and AddSkillValue turns such a pair into one value. The maps and private groups are
 * filled in the constructors and point into each container's dataList, so the rows must not move
 * afterwards. GetValueData reads the private table through DM::Instance when private equipment
 * counts, so that table has to be in place before such a call.
 */
#include "game/data/SkillValueTables.h"

#include "game/data/DM.h"
#include "game/data/SkillTables.h"
#include "game/data/TableIndexes.h"

namespace velmora {

namespace {

// Compared with "<", so the StarType enumerators must stay in ascending star order.
constexpr StarType kFirstPrivateStar = StarType::s5;

// The copied numbers carry no skillId and keep level 1, because a private row belongs to an action
// of the unit and not to a single skill.
PrivateSkillValueGroup MakePrivateGroup(const UnitPrivateSkillValue& row) {
    return {&row,
            {.unitStrId = row.unitStrId,
             .battleActionType = row.battleActionType,
             .value1 = row.value1,
             .value2 = row.value2,
             .value3 = row.value3,
             .duration = row.duration}};
}

const PrivateSkillValueGroup* FindStar(const std::vector<PrivateSkillValueGroup>& groups, StarType star) {
    for (const PrivateSkillValueGroup& group : groups)
        if (group.privateSkillValue->star == star)
            return &group;
    return nullptr;
}

// The fallback goes by table order, not by nearness. If the first row is for s5 and the second for
// the star after it, a still higher star without a row reads the s5 numbers.
const PrivateSkillValueGroup* GroupAtStar(const std::vector<PrivateSkillValueGroup>& groups, StarType star) {
    if (star < kFirstPrivateStar || groups.empty())
        return nullptr;
    const PrivateSkillValueGroup* own = FindStar(groups, star);
    return own ? own : &groups.front();
}

} // namespace

std::string UnitSkillValue::MakeStrId() const {
    return fmt::format("{}_{}_{}_{:02}", unitStrId, skillId, EnumName(battleActionType), level);
}

// Everything except the four numbers, such as skillId and level, comes from the left operand. The
// table row therefore goes on the left and the private one on the right.
UnitSkillValue operator+(UnitSkillValue a, const UnitSkillValue& b) {
    a.value1 += b.value1;
    a.value2 += b.value2;
    a.value3 += b.value3;
    a.duration += b.duration;
    return a;
}

std::optional<UnitSkillValue> UnitSkillValue::AddSkillValue(const SkillData& skillData, const UnitSkillValue* a,
                                                            const PrivateSkillValueGroup* b) {
    if (!b)
        return a ? std::optional(*a) : std::nullopt;
    // Without a table value the private numbers stand alone, even for a type that would otherwise
    // add.
    if (!a)
        return b->skillValue;
    // The first two types add only for one skill name and leave other skills at their table value.
    // With a table value1 of 1.5 and a private 0.2, addValue_skill gives 1.7 for "ultimateSkill"
    // and 1.5 for the rest.
    switch (b->privateSkillValue->type) {
    case UnitPrivateSkillType::addValue_normalAttack:
        return skillData.skillName == "normalAttack" ? *a + b->skillValue : *a;
    case UnitPrivateSkillType::addValue_skill: return skillData.skillName == "ultimateSkill" ? *a + b->skillValue : *a;
    case UnitPrivateSkillType::addValueByCode: return *a + b->skillValue;
    // Replaces the table value outright, so the result also loses the table row's skillId and
    // level.
    default: return b->skillValue;
    }
}

std::string UnitPrivateSkillValue::MakeStrId() const {
    return fmt::format("{}_{}_{}_{}_{}", unitStrId, EnumName(type), EnumName(passiveType), EnumName(battleActionType),
                       EnumName(star));
}

UnitPrivateSkillValueContainer::UnitPrivateSkillValueContainer(std::vector<UnitPrivateSkillValue> rows)
    : TableDataContainer(std::move(rows)) {
    GroupRows(unitSkillListDic, dataList, &UnitPrivateSkillValue::unitStrId);
    for (const UnitPrivateSkillValue& row : dataList) {
        auto& groups = row.type == UnitPrivateSkillType::passive
                           ? passiveValueGroup[row.unitStrId][row.passiveType]
                           : unitSkillValueGroup[row.unitStrId][row.battleActionType];
        // The type is not part of the slot: two non-passive rows for the same unit, action and
        // star collide even if their types, and so their ids, differ. The lookups take no type, so
        // they could not choose between them.
        if (FindStar(groups, row.star))
            ThrowRepeatedKey("UnitPrivateSkillValue", row.strId);
        groups.push_back(MakePrivateGroup(row));
    }
}

const PrivateSkillValueGroup*
UnitPrivateSkillValueContainer::GetSkillValue(std::string_view unitStrId, BattleActionType type, StarType star) const {
    return GroupAtStar(EntryOrEmpty(EntryOrEmpty(unitSkillValueGroup, unitStrId), type), star);
}

const PrivateSkillValueGroup* UnitPrivateSkillValueContainer::GetPassiveValue(std::string_view unitStrId,
                                                                              PassiveType type, StarType star) const {
    return GroupAtStar(EntryOrEmpty(EntryOrEmpty(passiveValueGroup, unitStrId), type), star);
}

std::optional<RowList<UnitPrivateSkillValue>> UnitPrivateSkillValueContainer::GetSkillData(std::string_view unitStrId,
                                                                                           StarType star) const {
    const RowList<UnitPrivateSkillValue>* all = GetSkillList(unitStrId);
    if (!all || star < kFirstPrivateStar)
        return std::nullopt;
    // Filters a copy, since the original list is shared by later calls. A known unit without a row
    // at this star gets an empty list rather than nullopt, and there is no fallback to the first
    // row here.
    RowList<UnitPrivateSkillValue> rows = *all;
    std::erase_if(rows, [star](const UnitPrivateSkillValue* row) { return row->star != star; });
    return rows;
}

const RowList<UnitPrivateSkillValue>* UnitPrivateSkillValueContainer::GetSkillList(std::string_view unitStrId) const {
    return FindEntry(unitSkillListDic, unitStrId);
}

UnitSkillValueContainer::UnitSkillValueContainer(std::vector<UnitSkillValue> rows)
    : TableDataContainer(std::move(rows)) {
    // Rows are appended in table order, and GetValueData picks them by position without reading
    // their level field. A gap or a swap in the table would shift the values.
    for (const UnitSkillValue& row : dataList)
        skillValueByUnitId[row.unitStrId][row.skillId][row.battleActionType].push_back(&row);
}

SkillValueData UnitSkillValueContainer::GetValueData(std::string_view unitStrId, std::string_view skillStrId,
                                                     StarType starType, BattleActionType battleActionType, int level,
                                                     bool privateEquip) const {
    const PrivateSkillValueGroup* group =
        privateEquip ? DM::Instance->unitPrivateSkillValueData.GetSkillValue(unitStrId, battleActionType, starType)
                     : nullptr;
    if (group) {
        const UnitPrivateSkillType type = group->privateSkillValue->type;
        // These types replace the action, so the table value is left out and AddSkillValue returns
        // the private numbers alone.
        if (type == UnitPrivateSkillType::newBattleAction || type == UnitPrivateSkillType::newValueByCode)
            return {nullptr, group};
        // Passive rows are filed apart at load, so one here means the tables were built wrongly.
        if (type == UnitPrivateSkillType::passive)
            Fail("Passive type couldn't be here.");
    }
    const ValueBySkill& bySkill = EntryOrEmpty(skillValueByUnitId, unitStrId);
    const RowList<UnitSkillValue>& levels = EntryOrEmpty(EntryOrEmpty(bySkill, skillStrId), battleActionType);
    // Level 1 reads index 0. With ten rows, level 15 reads the tenth and level 0 the first.
    // Widening to int64_t keeps the subtraction from overflowing at the lowest int, and the empty
    // check is needed because there would be no row to clamp to.
    return {levels.empty() ? nullptr : AtClamped(levels, int64_t{level} - 1), group};
}

std::string UnitPassiveData::MakeStrId() const {
    return unitStrId + "_" + EnumName(passiveType);
}

UnitPassiveDataContainer::UnitPassiveDataContainer(std::vector<UnitPassiveData> rows)
    : TableDataContainer(std::move(rows)) {
    GroupRows(unitDic, dataList, &UnitPassiveData::unitStrId);
}

const RowList<UnitPassiveData>* UnitPassiveDataContainer::GetUnitPassives(std::string_view unitStrId) const {
    return FindEntry(unitDic, unitStrId);
}

} // namespace velmora
