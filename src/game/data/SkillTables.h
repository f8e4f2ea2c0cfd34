#pragma once

#include "game/data/TableDataContainer.h"

namespace velmora {

/// How one kind of effect (damage, a buff, crowd control) stacks and is shown. Its string id is the kind's name.
struct BattleActionData : DataTable {
    BattleActionType battleActionType = BattleActionType::damage;
    BattleActionType uniqueType = BattleActionType::damage;
    BuffStyle buffStyle = BuffStyle::Buff;
    CCType ccType = CCType::none;
    BattleActionAffectType affectType = BattleActionAffectType::good;
    bool onlyOneEffect = false;
    BattleActionOverlapAction overlapAction = BattleActionOverlapAction::None;
    int maxOverlapCount = 0;
    std::string effectKey, iconKey, textKey, descKey, textEffectKey, textColor;
    std::string value1Desc, value2Desc, value3Desc;
    std::string defaultValue1, defaultValue2, defaultValue3;
    float defaultDuration = 0;
    NotationType value1Notation = NotationType::count;
    NotationType value2Notation = NotationType::count;
    NotationType value3Notation = NotationType::count;

    ENGINE_DERIVED_FIELDS(DataTable, battleActionType, uniqueType, buffStyle, ccType, affectType, onlyOneEffect,
                          overlapAction, maxOverlapCount, effectKey, iconKey, textKey, descKey, textEffectKey,
                          textColor, value1Desc, value2Desc, value3Desc, defaultValue1, defaultValue2, defaultValue3,
                          defaultDuration, value1Notation, value2Notation, value3Notation);

    /// The default values as numbers; 0 for a text that is none.
    float Value1() const;
    float Value2() const;
    float Value3() const;
};

class BattleActionDataContainer : public TableDataContainer<BattleActionData> {
public:
    explicit BattleActionDataContainer(std::vector<BattleActionData> rows);

    using TableDataContainer::operator[];
    /// Throws for a kind without a row.
    const BattleActionData* operator[](BattleActionType type) const;

    std::map<BattleActionType, const BattleActionData*> typeDic;
};

/// What one kind of crowd control keeps its victim from doing.
struct BattleActionCCData : DataTable {
    CCType ccType = CCType::none;
    bool stunAni = false, skill1CancelWhenHit = false, skillCancelWhenHit = false;
    bool isForceMoving = false, ignoreUnitPhysics = false, ignoreEnvPhysics = false, immuneForceMoving = false;
    bool cantAttack = false, cantSkill = false, cantMove = false, stopChargingEnergy = false;
    int skillCancelLevel = -1;
    bool exile = false, removeWhenHit = false, removeByCantSkill = false;
    bool taunt = false, charm = false, dominated = false, fear = false;
    bool freezeAni = false, ignoreHitMotion = false;
    std::string forceMotion;

    ENGINE_DERIVED_FIELDS(DataTable, ccType, stunAni, skill1CancelWhenHit, skillCancelWhenHit, isForceMoving,
                          ignoreUnitPhysics, ignoreEnvPhysics, immuneForceMoving, cantAttack, cantSkill, cantMove,
                          stopChargingEnergy, skillCancelLevel, exile, removeWhenHit, removeByCantSkill, taunt, charm,
                          dominated, fear, freezeAni, ignoreHitMotion, forceMotion);
};

class BattleActionCCDataContainer : public TableDataContainer<BattleActionCCData> {
public:
    explicit BattleActionCCDataContainer(std::vector<BattleActionCCData> rows);

    using TableDataContainer::operator[];
    /// Throws for a kind without a row.
    const BattleActionCCData* operator[](CCType type) const;

    std::map<CCType, const BattleActionCCData*> typeDic;
};

struct UnitDirectingData : DataTable {
    std::string animationName, skillSetName;
    bool weaponOn = true;

    ENGINE_DERIVED_FIELDS(DataTable, animationName, skillSetName, weaponOn);
};

class UnitDirectingDataContainer : public TableDataContainer<UnitDirectingData> {
public:
    explicit UnitDirectingDataContainer(std::vector<UnitDirectingData> rows);

    const UnitDirectingData* GetDirectingData(std::string_view animationName, std::string_view skillSetName) const;

    TextMap<RowList<UnitDirectingData>> groupByUnitStrId;
};

/// A skill of the set that all units share.
struct CommonDirectingData : DataTable {
    std::string animationName;

    ENGINE_DERIVED_FIELDS(DataTable, animationName);

    std::string MakeStrId() const { return animationName; }
};

class CommonDirectingDataContainer : public TableDataContainer<CommonDirectingData> {
public:
    using TableDataContainer::TableDataContainer;
};

/// One skill of a skill set: when it may be used. What it does is in its own data file.
struct SkillData : DataTable {
    std::string skillSetName;
    SkillType skillType = SkillType::skill;
    std::string skillName;
    float cooldown = 3, needEnergy = 0;
    bool canUseSkillOnStart = false, abortSkillWhenTargetDead = false, abortSkillWhenMove = false;
    bool lockOnStart = false;
    float battlePowerCoef = 1;

    ENGINE_DERIVED_FIELDS(DataTable, skillSetName, skillType, skillName, cooldown, needEnergy, canUseSkillOnStart,
                          abortSkillWhenTargetDead, abortSkillWhenMove, lockOnStart, battlePowerCoef);

    /// The text of the key `desc` with tokens such as [cooldown] and [damage.value1] filled in for a skill level.
    /// A token that cannot be filled is logged and empties the whole text.
    std::string GetSkillDesc(std::string_view desc, int level) const;
};

/// The skills by set. Every set is completed with the spawn, death and passive entries that it lacks, and the set
/// "000_common" is made from the shared animations and the effects of the battle actions.
class SkillDataContainer : public TableDataContainer<SkillData> {
public:
    SkillDataContainer(std::vector<SkillData> rows, const CommonDirectingDataContainer& directings,
                       const BattleActionDataContainer& actions);

    TextMap<RowList<SkillData>> groupBySkillSetName;
    std::vector<std::string> skillSetNames;

private:
    void CompleteSet(const std::string& setName);
    void AddCommonSet(const CommonDirectingDataContainer& directings, const BattleActionDataContainer& actions);
    SkillData& AddEntry(std::string strId, const std::string& setName, SkillType type, const std::string& skillName);

    std::vector<std::unique_ptr<SkillData>> addedRows_;
};

} // namespace velmora
