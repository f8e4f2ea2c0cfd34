#pragma once

#include "game/data/TableDataContainer.h"

namespace velmora {

class Battle;
class Unit;

/// A card offered at a level-up in battle: one hero's own, or one shared by the squad.
struct AbilityData : DataTable {
    AbilityType abilityType = AbilityType::unit;
    AbilityActiveCondition activeCondition = AbilityActiveCondition::always;
    TeamType targetTeam = TeamType::player;
    AbilityTargetType targetType = AbilityTargetType::unit;
    std::string targetValue;
    BattlePickUpRareType rareType = BattlePickUpRareType::common;
    bool isAwake = false;
    int appearanceCount = 0;
    std::string openCondition;
    int openConditionCount = 0;
    std::string title, desc, iconKey;
    bool showIcon = false;

    ENGINE_DERIVED_FIELDS(DataTable, abilityType, activeCondition, targetTeam, targetType, targetValue, rareType,
                          isAwake, appearanceCount, openCondition, openConditionCount, title, desc, iconKey, showIcon);

    /// The description with tokens such as [memberId.value1] filled in; empty, and logged, if one names no member.
    std::string GetAbilityDesc() const;
};

/// One effect of the card `groupId`.
struct AbilityMemberData : DataTable {
    std::string groupId;
    AbilityActionType abilityActionType = AbilityActionType::useBattleAction;
    BattleActionType battleActionType = BattleActionType::damage;
    std::string value1, value2, value3;
    NotationType value1Notation = NotationType::count;
    NotationType value2Notation = NotationType::count;
    NotationType value3Notation = NotationType::count;

    ENGINE_DERIVED_FIELDS(DataTable, groupId, abilityActionType, battleActionType, value1, value2, value3,
                          value1Notation, value2Notation, value3Notation);
};

class AbilityDataContainer : public TableDataContainer<AbilityData> {
public:
    explicit AbilityDataContainer(std::vector<AbilityData> rows);

    const RowList<AbilityData>& GetUnitAbilityDataList(std::string_view heroId) const;
    const RowList<AbilityData>& GetCommonAbilityData() const { return commonAbility; }
    /// The effects of all the hero's own cards.
    RowList<AbilityMemberData> GetAllAbilityMemberData(std::string_view heroId) const;
    /// The cards that a hero, or the squad, may still take. Defined with the card draws.
    RowList<AbilityData> GetUpgradeableUnitAbility(const Unit& unit) const;
    RowList<AbilityData> GetUpgradeableCommonAbility(const Battle& battle) const;

    TextMap<RowList<AbilityData>> unitAbilityDict;
    RowList<AbilityData> commonAbility;
};

class AbilityMemberDataContainer : public TableDataContainer<AbilityMemberData> {
public:
    explicit AbilityMemberDataContainer(std::vector<AbilityMemberData> rows);

    /// The effects of one card; empty for a card without any.
    const RowList<AbilityMemberData>& GetMembers(std::string_view abilityId) const;

    TextMap<RowList<AbilityMemberData>> abilityGroupDataDict;
};

/// A kind of offer: what its cards are, and the weights their rarities are drawn with.
struct BattlePickUpData : DataTable {
    BattlePickUpType battlePickUpType = BattlePickUpType::none;
    std::string rareGroup;

    ENGINE_DERIVED_FIELDS(DataTable, battlePickUpType, rareGroup);
};

class BattlePickUpDataContainer : public TableDataContainer<BattlePickUpData> {
public:
    using TableDataContainer::TableDataContainer;
};

/// The offer that the stages of a group make from `level` up to the next row's.
struct BattlePickUpByLevelData : DataTable_NoId {
    std::string groupId;
    int level = 0;
    std::string battlePickUpId;

    ENGINE_FIELDS(groupId, level, battlePickUpId);
};

class BattlePickUpLevelDataContainer : public TableDataContainer_NoId<BattlePickUpByLevelData> {
public:
    explicit BattlePickUpLevelDataContainer(std::vector<BattlePickUpByLevelData> rows);

    /// Empty for an unknown group and below the group's first level.
    std::string GetBattlePickUpId(std::string_view groupId, int level) const;

    TextMap<std::vector<std::string>> pickUpIdByBattleTypeAndLevel;
};

struct RewardRareData : DataTable_NoId {
    std::string rareGroup;
    BattlePickUpRareType rareType = BattlePickUpRareType::common;
    float percent = 0; ///< A weight: a group need not add up to 100.

    ENGINE_FIELDS(rareGroup, rareType, percent);
};

class RewardRareDataContainer : public TableDataContainer_NoId<RewardRareData> {
public:
    explicit RewardRareDataContainer(std::vector<RewardRareData> rows);

    const RowList<RewardRareData>* GetByGroup(std::string_view rareGroup) const;
    /// Draws one of the available rarities by the group's weights; `common` when the group weighs none of them.
    BattlePickUpRareType GetRareType(std::string_view rareGroup,
                                     const std::vector<BattlePickUpRareType>& available) const;

    TextMap<RowList<RewardRareData>> rewardGroupDict;
};

/// The three cards that a tutorial stage offers at one level.
struct TutorialAbilityData : DataTable {
    std::string stageId;
    int level = 0;
    std::string abilityStrId_0, abilityStrId_1, abilityStrId_2;

    ENGINE_DERIVED_FIELDS(DataTable, stageId, level, abilityStrId_0, abilityStrId_1, abilityStrId_2);

    std::string MakeStrId() const;
};

class TutorialAbilityDataContainer : public TableDataContainer<TutorialAbilityData> {
public:
    explicit TutorialAbilityDataContainer(std::vector<TutorialAbilityData> rows);

    RowList<AbilityData> GetAbilityDataList(std::string_view stageId, int level) const;

    TextMap<std::map<int, const TutorialAbilityData*>> tutorialAbilityDic;
};

} // namespace velmora
