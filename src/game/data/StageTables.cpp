/*
 * Builds the lookups for stages, battle types, waves, monster sets, battle interactions and
 * level-up experience as each table is constructed, and answers queries from them. The grouped
 * lists hold pointers into their container's dataList, so the rows must stay where they are once
 * the constructor has run.
 */
#include "game/data/StageTables.h"

#include "game/data/TableIndexes.h"

namespace velmora {

StageDataContainer::StageDataContainer(std::vector<StageData> rows) : TableDataContainer(std::move(rows)) {
    GroupRows(stageTypeDict, dataList, &StageData::stageType);
}

const RowList<StageData>& StageDataContainer::GetStages(StageType type) const {
    return EntryOrEmpty(stageTypeDict, type);
}

std::string BattleTypeData::MakeStrId() const {
    return EnumName(battleType);
}

BattleTypeDataContainer::BattleTypeDataContainer(std::vector<BattleTypeData> rows)
    : TableDataContainer(std::move(rows)) {
    IndexRows(battleTypeDic, dataList, &BattleTypeData::battleType);
}

StageWaveDataContainer::StageWaveDataContainer(std::vector<StageWaveData> rows)
    : TableDataContainer_NoId(std::move(rows)) {
    GroupRows(waveDict, dataList, &WaveData::stageId);
}

OutFieldWaveDataContainer::OutFieldWaveDataContainer(std::vector<OutFieldWaveData> rows)
    : TableDataContainer_NoId(std::move(rows)) {
    // Kept apart from the map of StageWaveDataContainer, so a stageId that occurs in both tables
    // does not mix their waves.
    GroupRows(waveDict, dataList, &WaveData::stageId);
}

MonsterSetDataContainer::MonsterSetDataContainer(std::vector<MonsterSetData> rows)
    : TableDataContainer_NoId(std::move(rows)) {
    GroupRows(enemySetDict, dataList, &MonsterSetData::monsterSet);
}

BattleInteractGroupDataContainer::BattleInteractGroupDataContainer(std::vector<BattleInteractGroupData> rows)
    : TableDataContainer_NoId(std::move(rows)) {
    GroupRows(battleInteractGroupDict, dataList, &BattleInteractGroupData::groupId);
    // Files the same rows a second time, split by trigger. A group of three rows, two of them with
    // the same trigger, has one list of three above and lists of two and one here.
    for (const BattleInteractGroupData& row : dataList)
        battleInteractGroupWithTypeDict[row.groupId][row.triggerType].push_back(&row);
}

const RowList<BattleInteractGroupData>&
BattleInteractGroupDataContainer::GetInteractionGroup(std::string_view groupId) const {
    return EntryOrEmpty(battleInteractGroupDict, groupId);
}

const BattleInteractGroupDataContainer::RowsByTrigger&
BattleInteractGroupDataContainer::GetInteractionTypeDict(std::string_view groupId) const {
    return EntryOrEmpty(battleInteractGroupWithTypeDict, groupId);
}

LevelUpExpDataContainer::LevelUpExpDataContainer(std::vector<LevelUpExpData> rows)
    : TableDataContainer_NoId(std::move(rows)) {
    RowList<LevelUpExpData> steps;
    for (const LevelUpExpData& row : dataList)
        steps.push_back(&row);
    expList = SpreadOverLevels(steps, &LevelUpExpData::exp);
}

float LevelUpExpDataContainer::GetLevelUpExp(int level) const {
    // The level is the index itself, without the minus one that skill levels get, so expList has
    // to start with the entry for level 0.
    return AtClamped(expList, level);
}

const ClearRewardConditionData* ClearRewardConditionDataContainer::GetClearRewardConditionData(int index) const {
    // The index is a position in the table, not an id: with three rows, 0 to 2 are valid while -1
    // and 3 give null. std::ssize is signed, which keeps the comparison free of unsigned
    // conversion.
    return index >= 0 && index < std::ssize(dataList) ? &dataList[index] : nullptr;
}

} // namespace velmora
