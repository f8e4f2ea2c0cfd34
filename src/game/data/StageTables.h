#pragma once

#include "game/data/TableDataContainer.h"

namespace velmora {

struct Packet_GameProgress;

/// A tower floor, an out-field dungeon or the lobby's field.
struct StageData : DataTable {
    StageType stageType = StageType::none;
    BattleType battleType = BattleType::count;
    std::string battlePickUpGroupId;
    int chapterNo = -1, stageNo = -1;
    std::string stageName, sceneName, battleMapPositions;
    float timeLimit = 0;
    std::string tutorialStrId, rewardWin, rewardDefeat;
    std::string chapterMapBossStrID, rewardIcon, rewardStr, lineIcon, lineStr;
    std::string stageBattleBG, bgmDefault, bgmChange;
    bool showBossIcon = false;
    float minBattlePower = 0, maxBattlePower = 0;

    ENGINE_DERIVED_FIELDS(DataTable, stageType, battleType, battlePickUpGroupId, chapterNo, stageNo, stageName,
                          sceneName, battleMapPositions, timeLimit, tutorialStrId, rewardWin, rewardDefeat,
                          chapterMapBossStrID, rewardIcon, rewardStr, lineIcon, lineStr, stageBattleBG, bgmDefault,
                          bgmChange, showBossIcon, minBattlePower, maxBattlePower);
};

class StageDataContainer : public TableDataContainer<StageData> {
public:
    explicit StageDataContainer(std::vector<StageData> rows);

    /// The stages of one type in the order they are played, which the player's progress indexes.
    const RowList<StageData>& GetStages(StageType type) const;

    std::map<StageType, RowList<StageData>> stageTypeDict;
};

struct BattleTypeData : DataTable {
    BattleType battleType = BattleType::skillEditor;
    float timeOverInSec = -1, energyPerKillAlly_coef = 1;

    ENGINE_DERIVED_FIELDS(DataTable, battleType, timeOverInSec, energyPerKillAlly_coef);

    std::string MakeStrId() const;
};

class BattleTypeDataContainer : public TableDataContainer<BattleTypeData> {
public:
    explicit BattleTypeDataContainer(std::vector<BattleTypeData> rows);

    std::map<BattleType, const BattleTypeData*> battleTypeDic;
};

/// What the wave rows of all stages share: which monsters come, how strong they are and what they drop.
struct WaveData : DataTable_NoId {
    std::string stageId;
    int waveIndex = 0;
    std::string monsterSet;
    bool isRotGroup = false;
    int level = 1;
    StarType starType = StarType::s0;
    int spawnCount = 0;
    SpawnType spawnType = SpawnType::Asc;
    int expDropAmount = 0;
    float expPerDrop = 0;
    float coinDropChance = 0; ///< In percent.
    int coinDropAmount = 0;

    ENGINE_FIELDS(stageId, waveIndex, monsterSet, isRotGroup, level, starType, spawnCount, spawnType, expDropAmount,
                  expPerDrop, coinDropChance, coinDropAmount);
};

/// One line of a wave of a tower or lobby stage.
struct StageWaveData : WaveData {
    std::string positionPrefabName;
    float spawnInterval = 0;
    WaveLineContinueType wavelineContinueType = WaveLineContinueType::None;
    float wavelineInterval = 0;

    ENGINE_DERIVED_FIELDS(WaveData, positionPrefabName, spawnInterval, wavelineContinueType, wavelineInterval);
};

class StageWaveDataContainer : public TableDataContainer_NoId<StageWaveData> {
public:
    explicit StageWaveDataContainer(std::vector<StageWaveData> rows);

    TextMap<RowList<StageWaveData>> waveDict;
};

/// One group of a dungeon's monsters, placed when the battle starts.
struct OutFieldWaveData : WaveData {};

class OutFieldWaveDataContainer : public TableDataContainer_NoId<OutFieldWaveData> {
public:
    explicit OutFieldWaveDataContainer(std::vector<OutFieldWaveData> rows);

    TextMap<RowList<OutFieldWaveData>> waveDict;
};

/// One unit or battlefield object of a set that waves draw from.
struct MonsterSetData : DataTable_NoId {
    std::string monsterSet;
    bool isInteraction = false;
    std::string targetStrId;

    ENGINE_FIELDS(monsterSet, isInteraction, targetStrId);
};

class MonsterSetDataContainer : public TableDataContainer_NoId<MonsterSetData> {
public:
    explicit MonsterSetDataContainer(std::vector<MonsterSetData> rows);

    TextMap<RowList<MonsterSetData>> enemySetDict;
};

/// A battlefield object: a pick-up, something to pay for or something to hit.
struct BattleInteractableData : DataTable {
    std::string prefabPath;
    InteractionType interactionType = InteractionType::magnet;
    std::string interactionValue;
    bool isCanUseSkill = false;
    float lifeTime = -1; ///< In seconds; -1 is for ever.
    InteractDestroyType destroyType = InteractDestroyType::immediate;
    std::string interactGroupId;
    float collisonRadius = 1, sizeRadius = 1;

    ENGINE_DERIVED_FIELDS(DataTable, prefabPath, interactionType, interactionValue, isCanUseSkill, lifeTime,
                          destroyType, interactGroupId, collisonRadius, sizeRadius);
};

class BattleInteractableDataContainer : public TableDataContainer<BattleInteractableData> {
public:
    using TableDataContainer::TableDataContainer;
};

/// One thing that happens at one moment of a battlefield object's life.
struct BattleInteractGroupData : DataTable_NoId {
    std::string groupId;
    InteractTriggerType triggerType = InteractTriggerType::onFinish;
    OnInteractType interactType = OnInteractType::add_gold;
    std::string value1, value2, value3;

    ENGINE_FIELDS(groupId, triggerType, interactType, value1, value2, value3);
};

class BattleInteractGroupDataContainer : public TableDataContainer_NoId<BattleInteractGroupData> {
public:
    using RowsByTrigger = std::map<InteractTriggerType, RowList<BattleInteractGroupData>>;

    explicit BattleInteractGroupDataContainer(std::vector<BattleInteractGroupData> rows);

    /// Both are empty for an unknown group.
    const RowList<BattleInteractGroupData>& GetInteractionGroup(std::string_view groupId) const;
    const RowsByTrigger& GetInteractionTypeDict(std::string_view groupId) const;

    TextMap<RowList<BattleInteractGroupData>> battleInteractGroupDict;
    TextMap<RowsByTrigger> battleInteractGroupWithTypeDict;
};

/// The experience that a battle level needs, from `level` up to the next row's.
struct LevelUpExpData : DataTable_NoId {
    int level = 0;
    float exp = 0;

    ENGINE_FIELDS(level, exp);
};

class LevelUpExpDataContainer : public TableDataContainer_NoId<LevelUpExpData> {
public:
    explicit LevelUpExpDataContainer(std::vector<LevelUpExpData> rows);

    float GetLevelUpExp(int level) const;

    std::vector<float> expList;
};

/// A milestone of the tower and its reward.
struct ClearRewardConditionData : DataTable_NoId {
    std::string stageStrId;
    std::string waveNo; ///< A wave number, or "clear" for the whole stage.
    std::string rewardId;

    ENGINE_FIELDS(stageStrId, waveNo, rewardId);

    /// Defined with the player record.
    bool IsCanGetClearReward(const Packet_GameProgress& gameProgress) const;
};

class ClearRewardConditionDataContainer : public TableDataContainer_NoId<ClearRewardConditionData> {
public:
    using TableDataContainer_NoId::TableDataContainer_NoId;

    /// Null past the last milestone.
    const ClearRewardConditionData* GetClearRewardConditionData(int index) const;
};

} // namespace velmora
