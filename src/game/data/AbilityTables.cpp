/*
 * Builds lookup indexes over the card, card-effect, pick-up, rarity and tutorial tables and
 * answers queries from them. Each constructor here hands its rows to the base class first and then
 * indexes dataList, mostly by pointer, so those rows must stay in place for as long as the indexes
 * are used. Queries that cross tables go through DM::Instance: descriptions and hero effects look
 * up member rows, and tutorial offers look up cards. DM::Instance must therefore be set before
 * such a query runs, while the constructors do not touch it.
 */
#include "game/data/AbilityTables.h"

#include "game/data/DM.h"
#include "game/data/Locale.h"
#include "game/data/SkillValueText.h"
#include "game/data/TableIndexes.h"
#include "game/utility/VLRandom.h"

namespace velmora {

namespace {

// Turns one token of a description into text. A token with a single part comes back unchanged.
// Otherwise parts[0] is the id of a member row and parts[1] names what to print from it, so
// [memberId.value1] prints value1 of the row memberId.
std::optional<std::string> ResolveMemberToken(const std::string& token, const std::vector<std::string>& parts) {
    if (parts.size() == 1)
        return token;
    if (const AbilityMemberData* member = DM::Instance->abilityMemberData.Find(parts[0]))
        return FormatNamedValue(parts[1], *member, *member);
    Log::Error("cannot parse to abilityMemberData: {}", parts[0]);
    return std::nullopt;
}

} // namespace

std::string AbilityData::GetAbilityDesc() const {
    return FillDescriptionTokens(Locale::Get(desc), ResolveMemberToken);
}

AbilityDataContainer::AbilityDataContainer(std::vector<AbilityData> rows) : TableDataContainer(std::move(rows)) {
    // The indexes keep addresses of elements of dataList, so it must not grow or be reordered
    // afterwards. A row that is neither unit nor common enters no index.
    for (const AbilityData& row : dataList) {
        if (row.abilityType == AbilityType::unit)
            unitAbilityDict[row.targetValue].push_back(&row);
        else if (row.abilityType == AbilityType::common)
            commonAbility.push_back(&row);
    }
}

const RowList<AbilityData>& AbilityDataContainer::GetUnitAbilityDataList(std::string_view heroId) const {
    return EntryOrEmpty(unitAbilityDict, heroId);
}

RowList<AbilityMemberData> AbilityDataContainer::GetAllAbilityMemberData(std::string_view heroId) const {
    RowList<AbilityMemberData> members;
    // An effect belongs to a card when its groupId equals the card's strId, so a card without
    // effects adds nothing here.
    for (const AbilityData* ability : GetUnitAbilityDataList(heroId))
        std::ranges::copy(DM::Instance->abilityMemberData.GetMembers(ability->strId), std::back_inserter(members));
    return members;
}

AbilityMemberDataContainer::AbilityMemberDataContainer(std::vector<AbilityMemberData> rows)
    : TableDataContainer(std::move(rows)) {
    GroupRows(abilityGroupDataDict, dataList, &AbilityMemberData::groupId);
}

const RowList<AbilityMemberData>& AbilityMemberDataContainer::GetMembers(std::string_view abilityId) const {
    return EntryOrEmpty(abilityGroupDataDict, abilityId);
}

BattlePickUpLevelDataContainer::BattlePickUpLevelDataContainer(std::vector<BattlePickUpByLevelData> rows)
    : TableDataContainer_NoId(std::move(rows)) {
    TextMap<RowList<BattlePickUpByLevelData>> groups;
    GroupRows(groups, dataList, &BattlePickUpByLevelData::groupId);
    for (auto& [groupId, steps] : groups) {
        // The steps must ascend, because each one holds until the level of the next. The stable
        // sort keeps rows of equal level in table order.
        std::ranges::stable_sort(steps, {}, &BattlePickUpByLevelData::level);
        pickUpIdByBattleTypeAndLevel[groupId] = SpreadOverLevels(steps, &BattlePickUpByLevelData::battlePickUpId);
    }
}

std::string BattlePickUpLevelDataContainer::GetBattlePickUpId(std::string_view groupId, int level) const {
    const std::vector<std::string>* ids = FindEntry(pickUpIdByBattleTypeAndLevel, groupId);
    return ids ? AtClamped(*ids, level) : "";
}

RewardRareDataContainer::RewardRareDataContainer(std::vector<RewardRareData> rows)
    : TableDataContainer_NoId(std::move(rows)) {
    GroupRows(rewardGroupDict, dataList, &RewardRareData::rareGroup);
}

const RowList<RewardRareData>* RewardRareDataContainer::GetByGroup(std::string_view rareGroup) const {
    return FindEntry(rewardGroupDict, rareGroup);
}

BattlePickUpRareType RewardRareDataContainer::GetRareType(std::string_view rareGroup,
                                                          const std::vector<BattlePickUpRareType>& available) const {
    // A copy, so that dropping the unavailable rarities leaves the shared index as it was.
    RowList<RewardRareData> rows = EntryOrEmpty(rewardGroupDict, rareGroup);
    std::erase_if(rows, [&](const RewardRareData* row) { return std::ranges::count(available, row->rareType) == 0; });
    if (rows.empty())
        return BattlePickUpRareType::common;

    float total = 0;
    for (const RewardRareData* row : rows)
        total += row->percent;
    // Rolling over the remaining weights alone keeps their proportions. With weights 50, 30 and 20
    // and the second unavailable, total is 70; a roll of 60 passes the first sum, 50, and stops at
    // the next, 70, which picks the row weighted 20.
    const float roll = VLRandom::Range(0.f, total);
    float sum = 0;
    for (const RewardRareData* row : rows) {
        sum += row->percent;
        if (roll <= sum)
            return row->rareType;
    }
    // Reached only if the roll lies above the last sum. The list cannot be empty here, since that
    // case returned earlier.
    return rows.back()->rareType;
}

std::string TutorialAbilityData::MakeStrId() const {
    return fmt::format("{}_{}", stageId, level);
}

TutorialAbilityDataContainer::TutorialAbilityDataContainer(std::vector<TutorialAbilityData> rows)
    : TableDataContainer(std::move(rows)) {
    // If two rows share a stage and a level, the later one replaces the earlier.
    for (const TutorialAbilityData& row : dataList)
        tutorialAbilityDic[row.stageId][row.level] = &row;
}

// An unknown stage or level gives an empty list. Blank ids and ids without a card are skipped, so
// callers may get fewer than three cards and must not index the result blindly.
RowList<AbilityData> TutorialAbilityDataContainer::GetAbilityDataList(std::string_view stageId, int level) const {
    RowList<AbilityData> cards;
    if (const TutorialAbilityData* row = EntryOrEmpty(EntryOrEmpty(tutorialAbilityDic, stageId), level))
        for (const std::string& id : {row->abilityStrId_0, row->abilityStrId_1, row->abilityStrId_2})
            if (const AbilityData* card = id.empty() ? nullptr : DM::Instance->abilityData[id])
                cards.push_back(card);
    return cards;
}

} // namespace velmora
