/*
 * Declares the rows and containers for table versions, feature switches, remote-configuration
 * defaults and server result codes. The largest part is ConfigDataContainer, whose named getters
 * each pass a fixed key to one of four private helpers: IsOpen, IsOpenOutsideTests, IntValue or
 * StrValue. Those go through Select, which picks the row that applies and never returns null. The
 * containers index their rows by pointer, so the pointers they hand out are valid only while the
 * container lives.
 */
#pragma once

#include "game/data/TableDataContainer.h"

namespace velmora {

struct TableVersion : DataTable {
    int ver = 1;
    bool allowConnect = false;

    ENGINE_DERIVED_FIELDS(DataTable, ver, allowConnect);
};

/// The released versions of the tables, newest first.
class TableVersionContainer : public TableDataContainer<TableVersion> {
public:
    explicit TableVersionContainer(std::vector<TableVersion> rows);

    // Points at a row owned by this container, so it must not be kept beyond the container's life.
    const TableVersion* latest;
};

/// A feature switch or limit, optionally narrowed to a region, a range of versions and a first day.
struct ConfigData : DataTable_NoId {
    std::string configKey;
    // None marks a row for all regions, which is consulted only when no row of the player's own
    // region applies.
    ServerWorldType serverWorldType = ServerWorldType::None;
    // Fill in both ends or neither: a row with one end set never fits. The same holds for the
    // table versions below.
    std::string minAppVersion, maxAppVersion;
    int minTableVersion = -1, maxTableVersion = -1;
    // The first day on which the row may be chosen; empty means at once. A row that leaves the
    // default is passed over in the ranking until 2050.
    std::string openDay = "2050-01-01";
    // Not part of the choice of a row: a closed row can be selected, and that is how a feature is
    // switched off for one region or version.
    bool isOpen = true;
    std::string strValue;
    // Read whatever isOpen says, so a closed row with 5 here still yields 5.
    int intValue = 0;
    bool devModeOpen = false;

    ENGINE_FIELDS(configKey, serverWorldType, minAppVersion, maxAppVersion, minTableVersion, maxTableVersion, openDay,
                  isOpen, strValue, intValue, devModeOpen);

    // Reports the switch alone. Versions and day count when the row is chosen, not here.
    bool isOn() const { return isOpen; }
};

/// Feature switches and limits. Every getter chooses anew among its key's rows, so a change of region or of game day
/// shows at once; a key that selects no row gives false, 0 or the empty text, with a warning.
class ConfigDataContainer : public TableDataContainer_NoId<ConfigData> {
public:
    // The table version is fixed for the life of the container, so newly loaded tables need a new
    // container.
    ConfigDataContainer(std::vector<ConfigData> rows, int tableVersion);

    /// The row that applies to the running game: one of the player's region if any fits, else one for all regions.
    const ConfigData* GetConfigData(std::string_view key) const;

    /// The most specific row that fits and whose day has come. Versions compare as text.
    static const ConfigData* GetConfigDataFromList(std::string_view appVersion, int tableVersion,
                                                   const RowList<ConfigData>& rows, const ConfigData* defaultValue);

    const ConfigData* GetRaidOpenDay() const;
    // Gives the first row of the key that is switched on, whatever its region, versions or day;
    // null if there is none. GetCloseDay does the same for rows that are switched off.
    const ConfigData* GetOpenDay(std::string_view key) const;
    const ConfigData* GetCloseDay(std::string_view key) const;

    bool IsGlobalTest() const { return IsJapanTest() || IsEnglishTest(); }
    // Limits read as 0 when no row is found, so a forgotten key shows up as a limit of zero and
    // not as no limit.
    int MaxSkillLevel() const { return IntValue("maxSkillLevel"); }
    bool UseAccessory() const { return IsOpen("useAccessory"); }
    bool UseSingleBoss() const { return IsOpen("singleBoss"); }
    int MaxEquipDungeonStageNum() const { return IntValue("equipDungeon"); }
    int MaxDefenseStageNum() const { return IntValue("defense"); }
    // Closed during the Japanese and English tests even if its own row is open. The other getters
    // built on IsOpenOutsideTests follow the same rule.
    bool IsGuildOpen() const { return IsOpenOutsideTests("guild"); }
    bool IsGuildRaidOpen() const { return IsOpenOutsideTests("guildRaid"); }
    // Looks at its own key only; a true result does not say that the raid itself is open.
    bool IsGuildRaidSweepOpen() const { return IsOpenOutsideTests("guildRaidSweep"); }
    bool IsSingleRaidSweepOpen() const { return IsOpen("singleRaidSweep"); }
    bool IsStellaCampOpen() const { return IsOpen("stellaCamp"); }
    int MaxTownNo() const { return IntValue("maxTownNo"); }
    int MaxDecoCost() const { return IntValue("maxDecoCost"); }
    bool IsPreOrderReward() const { return IsOpen("preOrderReward"); }
    bool IsBadWordFilteringEnabled() const { return IsOpen("badWordFilter"); }
    int MaxSocialFacilityLevel() const { return IntValue("maxSocialFacilityLevel"); }
    int MaxCaveLevel() const { return IntValue("maxCaveLevel"); }
    bool UseNewReviewAOS() const { return IsOpen("useNewReviewAOS"); }
    bool UseNewReviewIOS() const { return IsOpen("useNewReviewIOS"); }
    // Both test switches must use plain IsOpen. Through IsOpenOutsideTests they would ask
    // IsGlobalTest, which asks them again, without end.
    bool IsJapanTest() const { return IsOpen("japanTest"); }
    bool IsEnglishTest() const { return IsOpen("englishTest"); }
    bool IsAffectionBuffOn() const { return IsOpenOutsideTests("affectionBuff"); }
    bool showDamageOnDying() const { return IsOpen("showDamageOnDying"); }
    bool IsSingleRaidOn() const { return IsOpenOutsideTests("singleRaid"); }
    bool IsEventStageOn() const { return IsOpenOutsideTests("eventStage"); }
    bool IsSkillLevelResetAvailable() const { return IsOpen("skillLevelReset"); }
    bool IsAwakeningResetAvailable() const { return IsOpen("awakeningReset"); }
    bool IsBeginningTicketEventOn() const { return IsOpen("beginningTicketEvent"); }
    // An empty text means that no row was found or that the row has no text, so check for it
    // before using the result as a stage.
    std::string MaxCatTowerStage() const { return StrValue("maxCatTowerStage"); }
    bool IsGrassDecoOpen() const { return IsOpenOutsideTests("grassDeco"); }
    bool IsSkyDecoOpen() const { return IsOpenOutsideTests("skyDeco"); }
    bool IsAdventureHardModeOn() const { return IsOpenOutsideTests("adventureHardMode"); }
    std::string AdventureHardModeOpenStage() const { return StrValue("adventureHardModeOpenStage"); }
    bool UseDefaultAd() const { return IsOpen("useDefaultAd"); }
    bool IsPickUpBreakThroughEventOn() const { return IsOpenOutsideTests("pickupBreakThroughEvent"); }
    bool IsRemoveAdTicketOn() const { return IsOpen("removeAdTicketOn"); }
    // The old and the new subscription have separate keys, and nothing here keeps both from being
    // on or off together.
    bool IsOldDailySubscriptionOn() const { return IsOpen("oldDailySubscriptionOn"); }
    bool IsNewDailySubscriptionOn() const { return IsOpen("newDailySubscriptionOn"); }
    bool IsTreasureBoxOn() const { return IsOpenOutsideTests("treasureBoxOn"); }
    int MaxSubscriptionCount() const { return IntValue("maxSubscriptionCount"); }
    bool UseTimeZone() const { return IsOpen("useTimeZone"); }
    bool ShootingMode() const { return IsOpen("shootingMode"); }
    bool IsDiceEventOn() const { return IsOpen("diceEvent"); }
    bool IsTermOnLogin() const { return IsOpen("termOnLogin"); }
    bool IsCraft3rdSlotOpen() const { return IsOpen("craft3rdSlot"); }
    bool IsVoiceJapaneseOn() const { return IsOpen("voiceJapanese"); }
    bool IsVoiceEnglishOn() const { return IsOpen("voiceEnglish"); }
    bool UseAdventureRanking() const { return IsOpen("useAdventureRanking"); }
    bool IsExpeditonOpen() const { return IsOpen("expeditionOpen"); }
    bool IsBestFriendOpen() const { return IsOpen("bestFriendOpen"); }

    // Rows of all regions under their key. The order within a group matters, since ties and
    // defaults go to the earliest row.
    TextMap<RowList<ConfigData>> keyDic;

private:
    // Matches the region exactly, so asking for a region does not bring in the general rows;
    // GetConfigData makes a second call for those.
    RowList<ConfigData> RowsOf(std::string_view key, ServerWorldType region) const;
    // Turns "no row" into a closed, empty one, so the helpers below can read fields without a null
    // check.
    const ConfigData& Select(std::string_view key) const;
    bool IsOpen(std::string_view key) const { return Select(key).isOpen; }
    // The tests are looked up only if the feature's own switch is open. With "guild" open and
    // "japanTest" open, the result is false.
    bool IsOpenOutsideTests(std::string_view key) const { return IsOpen(key) && !IsGlobalTest(); }
    int IntValue(std::string_view key) const { return Select(key).intValue; }
    std::string StrValue(std::string_view key) const { return Select(key).strValue; }

    int tableVersion_;
};

// None is -1, so Int is 0 and Json is 5. A name inserted in the middle would shift the values
// after it.
ENGINE_ENUM(RemoteConfigValueType, None = -1, Int, Float, String, Bool, Number, Json);

/// The value that a remote-configuration key has until the service has answered.
struct RemoteConfigData : DataTable {
    std::string key;
    // Decides which one of the value fields GetValueString reads; the others are ignored.
    RemoteConfigValueType type = RemoteConfigValueType::None;
    int intValue = 0;
    float floatValue = 0;
    std::string strValue;
    bool boolValue = false;
    std::string jsonValue;

    ENGINE_DERIVED_FIELDS(DataTable, key, type, intValue, floatValue, strValue, boolValue, jsonValue);

    // The key doubles as the row's id, so it has to be unique within the table.
    std::string MakeStrId() const { return key; }
    std::string GetValueString() const;
};

class RemoteConfigDataContainer : public TableDataContainer<RemoteConfigData> {
public:
    using TableDataContainer::TableDataContainer;
};

/// What the game does about a server's result code.
struct NetResultData : DataTable {
    NetResultType resultType = NetResultType::Failed;
    std::string category = "Common";
    NetResultActionType action = NetResultActionType::None;
    std::string textKey;
    int maxRetry = -1;
    float defaultRetryWaitTimeInSec = 3;
    std::string maxRetryAfterAction;

    ENGINE_DERIVED_FIELDS(DataTable, resultType, category, action, textKey, maxRetry, defaultRetryWaitTimeInSec,
                          maxRetryAfterAction);

    // The id is the name of the result type, so renaming an enumerator also changes the id of its
    // row.
    std::string MakeStrId() const;
};

class NetResultDataContainer : public TableDataContainer<NetResultData> {
public:
    explicit NetResultDataContainer(std::vector<NetResultData> rows);

    // May be null, so callers need an answer of their own for a code that the table does not list.
    const NetResultData* GetNetResult(NetResultType resultType) const;

    // Points into the container's own rows; filled once, by the constructor.
    std::map<NetResultType, const NetResultData*> netResultDic;
};

} // namespace velmora
