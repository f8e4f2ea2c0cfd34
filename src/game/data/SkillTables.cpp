/*
 * Indexes the skill and battle action tables and fills the numbers into skill descriptions.
 * SkillDataContainer groups its rows by set, adds the directing entries that a set lacks, then
 * adds one common set made from two other tables, and lists the set names last. Descriptions take
 * the opposite path: GetSkillDesc fetches a text and resolves its tokens through the tables in
 * DM::Instance, which must be loaded by then.
 */
#include "game/data/SkillTables.h"

#include "game/data/DM.h"
#include "game/data/Locale.h"
#include "game/data/SkillValueTables.h"
#include "game/data/SkillValueText.h"
#include "game/data/TableIndexes.h"
#include "game/utility/Format.h"

#include <set>

namespace velmora {

namespace {

// Picks the notation by what follows the decimal point: 2.5 leaves 0.5 and takes decimal1, while
// 3.05 leaves about 0.05 and takes count.
std::string FormatSeconds(float seconds) {
    const bool hasTenths = seconds - std::trunc(seconds) >= 0.1f;
    return VLUtility::GetSkillValueFormatString(seconds, hasTenths ? NotationType::decimal1 : NotationType::count);
}

// Handles a token of one part. The row is looked up before the name is compared, so a skill
// without a row gives no value even for a name other than cooldown; with a row, such a token comes
// back unchanged.
std::optional<std::string> ResolvePlainToken(const SkillData& skill, const std::string& token, std::string_view name) {
    const std::string rowId = skill.skillSetName + "_" + skill.skillName;
    const SkillData* row = DM::Instance->skillData[rowId];
    if (!row) {
        Log::Error("cannot parse to BattleActionType: {}", rowId);
        return std::nullopt;
    }
    return name == "cooldown" ? FormatSeconds(row->cooldown) : token;
}

std::optional<std::string> ResolveActionToken(const SkillData& skill, int level, std::string_view action,
                                              std::string_view name) {
    const std::optional<BattleActionType> type = ParseEnum<BattleActionType>(action, true);
    if (!type) {
        Log::Error("cannot parse to BattleActionType: {}", action);
        return std::nullopt;
    }
    // The star grade is fixed at s0, so the number shown changes with the level but not with the
    // unit's stars.
    const UnitSkillValue* value =
        DM::Instance->unitSkillValue
            .GetValueData(skill.skillSetName, skill.skillName, StarType::s0, *type, level, false)
            .skillValue;
    if (!value) {
        Log::Error("cannot get skillValue, check BattleActionType: {} at stringTable!", EnumName(*type));
        return std::nullopt;
    }
    // A duration needs only the value itself. Other names also need the row of the action type,
    // and the lookup throws if there is none.
    return name == "duration" ? FormatSeconds(value->duration)
                              : FormatNamedValue(name, *value, *DM::Instance->battleActionData[*type]);
}

} // namespace

// A default that does not parse as a number counts as 0, so it cannot be told from a real 0. The
// next two work alike.
float BattleActionData::Value1() const {
    return TryParse<float>(defaultValue1).value_or(0);
}

float BattleActionData::Value2() const {
    return TryParse<float>(defaultValue2).value_or(0);
}

float BattleActionData::Value3() const {
    return TryParse<float>(defaultValue3).value_or(0);
}

BattleActionDataContainer::BattleActionDataContainer(std::vector<BattleActionData> rows)
    : TableDataContainer(std::move(rows)) {
    IndexRows(typeDic, dataList, &BattleActionData::battleActionType);
}

const BattleActionData* BattleActionDataContainer::operator[](BattleActionType type) const {
    return RequireEntry(typeDic, type, "BattleActionData");
}

BattleActionCCDataContainer::BattleActionCCDataContainer(std::vector<BattleActionCCData> rows)
    : TableDataContainer(std::move(rows)) {
    IndexRows(typeDic, dataList, &BattleActionCCData::ccType);
}

const BattleActionCCData* BattleActionCCDataContainer::operator[](CCType type) const {
    return RequireEntry(typeDic, type, "BattleActionCCData");
}

UnitDirectingDataContainer::UnitDirectingDataContainer(std::vector<UnitDirectingData> rows)
    : TableDataContainer(std::move(rows)) {
    // The map's keys are skill set names, although its own name speaks of unit ids.
    GroupRows(groupByUnitStrId, dataList, &UnitDirectingData::skillSetName);
}

const UnitDirectingData* UnitDirectingDataContainer::GetDirectingData(std::string_view animationName,
                                                                      std::string_view skillSetName) const {
    // The first matching row of the set wins; null means that the set or the animation is unknown.
    for (const UnitDirectingData* row : EntryOrEmpty(groupByUnitStrId, skillSetName))
        if (row->animationName == animationName)
            return row;
    return nullptr;
}

std::string SkillData::GetSkillDesc(std::string_view desc, int level) const {
    return FillDescriptionTokens(Locale::Get(desc),
                                 [&](const std::string& token, const std::vector<std::string>& parts) {
                                     // One part is a property of the skill itself; otherwise the
                                     // first part names an action and the second one of its
                                     // values. Further parts are ignored.
                                     return parts.size() == 1 ? ResolvePlainToken(*this, token, parts[0])
                                                              : ResolveActionToken(*this, level, parts[0], parts[1]);
                                 });
}

SkillDataContainer::SkillDataContainer(std::vector<SkillData> rows, const CommonDirectingDataContainer& directings,
                                       const BattleActionDataContainer& actions)
    : TableDataContainer(std::move(rows)) {
    GroupRows(groupBySkillSetName, dataList, &SkillData::skillSetName);
    // A set comes up once for each of its rows, but only the first call adds entries, as later
    // ones find them in the group. Added entries are stored outside dataList, so this loop is not
    // disturbed.
    for (const SkillData& row : dataList)
        CompleteSet(row.skillSetName);
    AddCommonSet(directings, actions);
    // Runs last so that the common set is listed too. Its group exists even if nothing was added
    // to it, hence the test for empty.
    for (const auto& [setName, skills] : groupBySkillSetName)
        if (!skills.empty())
            skillSetNames.push_back(setName);
}

void SkillDataContainer::CompleteSet(const std::string& setName) {
    const RowList<SkillData>& skills = groupBySkillSetName[setName];
    const auto lacks = [&](SkillType type) { return std::ranges::count(skills, type, &SkillData::skillType) == 0; };
    if (lacks(SkillType::dieDirecting))
        AddEntry(setName + "_die", setName, SkillType::dieDirecting, "die");
    if (lacks(SkillType::passiveDirecting))
        AddEntry(setName + "_passive", setName, SkillType::passiveDirecting, "passive");
    // The returned reference lets the spawn entry override its cooldown; the other two keep the
    // default of SkillData.
    if (lacks(SkillType::spawnDirecting))
        AddEntry(setName + "_spawn", setName, SkillType::spawnDirecting, "spawn").cooldown = 0;
}

void SkillDataContainer::AddCommonSet(const CommonDirectingDataContainer& directings,
                                      const BattleActionDataContainer& actions) {
    const std::string setName = DM::CommonUnitSetSkillName;
    // Claims the set name before AddEntry would create the group by itself. A group that is
    // already there means that table rows use the reserved name.
    if (!groupBySkillSetName.try_emplace(setName).second)
        Fail("SkillData must have no rows of the set {}", setName);
    for (const CommonDirectingData& row : directings.dataList)
        AddEntry(setName + "_" + row.animationName, setName, SkillType::townDirecting, row.animationName);
    std::set<std::string_view> effects;
    // Actions that share an effect key yield one entry, and those without a key yield none. The
    // views in the set point into the rows of actions, which outlive this call.
    for (const BattleActionData& row : actions.dataList)
        if (!row.effectKey.empty() && effects.insert(row.effectKey).second)
            AddEntry(row.effectKey, setName, SkillType::townDirecting, row.effectKey);
}

SkillData& SkillDataContainer::AddEntry(std::string strId, const std::string& setName, SkillType type,
                                        const std::string& skillName) {
    // Each entry has its own allocation, so the pointers kept in the groups stay valid when
    // addedRows_ grows.
    SkillData& entry = *addedRows_.emplace_back(std::make_unique<SkillData>());
    // The new entry is already counted: after 100 table rows the first one added gets id 101.
    entry.id = static_cast<int>(dataList.size() + addedRows_.size());
    entry.strId = std::move(strId);
    entry.skillSetName = setName;
    entry.skillType = type;
    entry.skillName = skillName;
    groupBySkillSetName[setName].push_back(&entry);
    return entry;
}

} // namespace velmora
