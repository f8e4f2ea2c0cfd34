/*
 * Chooses which configuration row applies to the running game, and looks up table versions, remote
 * defaults and server result codes. For a key, the rows are first narrowed to a region, then
 * ranked by how closely their version ranges are set, and a row whose day has not come is passed
 * over. The player's region is tried before the rows meant for all regions. Select wraps this
 * choice for the getters of the header and supplies a closed row when nothing is found.
 */
#include "game/data/ConfigTables.h"

#include "game/data/DataLinks.h"
#include "game/data/TableIndexes.h"
#include "game/utility/BuildInfo.h"
#include "game/utility/Format.h"
#include "game/utility/VLUtility_Time.h"

namespace velmora {

namespace {

enum class VersionRange { Unlimited, HalfSet, Set };

// A range counts as set only with both ends. One end alone gives HalfSet, which makes TierOf
// reject the row.
VersionRange RangeOf(bool hasMin, bool hasMax) {
    return hasMin != hasMax ? VersionRange::HalfSet : hasMin ? VersionRange::Set : VersionRange::Unlimited;
}

/// How well a row fits the running versions, lower being better; nothing when it does not apply.
std::optional<int> TierOf(const ConfigData& row, std::string_view appVersion, int tableVersion) {
    const VersionRange app = RangeOf(!row.minAppVersion.empty(), !row.maxAppVersion.empty());
    // Zero and negative table versions, such as the default -1, mean that the bound is not given.
    const VersionRange table = RangeOf(row.minTableVersion > 0, row.maxTableVersion > 0);
    if (app == VersionRange::HalfSet || table == VersionRange::HalfSet)
        return std::nullopt;
    const bool byApp = app == VersionRange::Set, byTable = table == VersionRange::Set;
    // Both bounds are inclusive, here and for the table version.
    if (byApp && (appVersion < row.minAppVersion || appVersion > row.maxAppVersion))
        return std::nullopt;
    if (byTable && (tableVersion < row.minTableVersion || tableVersion > row.maxTableVersion))
        return std::nullopt;
    // Gives 0 for a row bound by both ranges, 1 by the app version only, 2 by the table version
    // only and 3 by neither. The app range thus outweighs the table range.
    return (byApp ? 0 : 2) + (byTable ? 0 : 1);
}

const ConfigData* FirstWithSwitch(const RowList<ConfigData>& rows, bool isOpen) {
    const auto found = std::ranges::find(rows, isOpen, &ConfigData::isOpen);
    return found == rows.end() ? nullptr : *found;
}

} // namespace

// The base class is built first, so the rows are already in place when `latest` is pointed at one.
TableVersionContainer::TableVersionContainer(std::vector<TableVersion> rows)
    : TableDataContainer(std::move(rows)), latest(&FirstRow(*this)) {}

ConfigDataContainer::ConfigDataContainer(std::vector<ConfigData> rows, int tableVersion)
    : TableDataContainer_NoId(std::move(rows)), tableVersion_(tableVersion) {
    GroupRows(keyDic, dataList, &ConfigData::configKey);
}

const ConfigData* ConfigDataContainer::GetConfigData(std::string_view key) const {
    const RowList<ConfigData> regional = RowsOf(key, DataLinks::GetServerWorldType());
    // The null default matters: it lets a region whose rows all fail fall through to the general
    // rows.
    if (const ConfigData* row = GetConfigDataFromList(kAppVersion, tableVersion_, regional, nullptr))
        return row;
    const RowList<ConfigData> general = RowsOf(key, ServerWorldType::None);
    // Here the first row is the default, so a key with general rows gives a result even when none
    // of them fits.
    return general.empty() ? nullptr : GetConfigDataFromList(kAppVersion, tableVersion_, general, general.front());
}

const ConfigData* ConfigDataContainer::GetConfigDataFromList(std::string_view appVersion, int tableVersion,
                                                             const RowList<ConfigData>& rows,
                                                             const ConfigData* defaultValue) {
    const ConfigData* best = defaultValue;
    std::optional<int> bestTier;
    for (const ConfigData* row : rows) {
        const std::optional<int> tier = TierOf(*row, appVersion, tableVersion);
        // On equal tiers the earlier row stays.
        if (!tier || (bestTier && *tier >= *bestTier))
            continue;
        // The day is checked before the row becomes the best, so a tier 0 row that opens tomorrow
        // does not displace a tier 3 row that is open today. Days compare as text, which follows
        // the calendar only while both are written year first with padded months and days.
        if (row->openDay.empty() || row->openDay <= VLUtility::GetTodayString()) {
            best = row;
            bestTier = tier;
        }
    }
    return best;
}

// Takes the first row of the region, else the first general one, without looking at versions or at
// whether the day has come, so it can return a day still ahead.
const ConfigData* ConfigDataContainer::GetRaidOpenDay() const {
    for (const ServerWorldType region : {DataLinks::GetServerWorldType(), ServerWorldType::None})
        if (const RowList<ConfigData> rows = RowsOf("guildRaid", region); !rows.empty())
            return rows.front();
    return nullptr;
}

const ConfigData* ConfigDataContainer::GetOpenDay(std::string_view key) const {
    return FirstWithSwitch(EntryOrEmpty(keyDic, key), true);
}

const ConfigData* ConfigDataContainer::GetCloseDay(std::string_view key) const {
    return FirstWithSwitch(EntryOrEmpty(keyDic, key), false);
}

RowList<ConfigData> ConfigDataContainer::RowsOf(std::string_view key, ServerWorldType region) const {
    // A copy, so that erasing leaves keyDic whole.
    RowList<ConfigData> rows = EntryOrEmpty(keyDic, key);
    std::erase_if(rows, [region](const ConfigData* row) { return row->serverWorldType != region; });
    return rows;
}

const ConfigData& ConfigDataContainer::Select(std::string_view key) const {
    if (const ConfigData* row = GetConfigData(key))
        return *row;
    Log::Warning("No configuration row applies to \"{}\"", key);
    // isOpen defaults to true and has to be turned off explicitly; the other fields keep 0 and
    // empty text. Static, because a reference to it is returned.
    static const ConfigData closed{.isOpen = false};
    return closed;
}

std::string RemoteConfigData::GetValueString() const {
    switch (type) {
    case RemoteConfigValueType::Int: return ToText(intValue);
    case RemoteConfigValueType::Float: return ToText(floatValue);
    case RemoteConfigValueType::String: return strValue;
    case RemoteConfigValueType::Bool: return ToText(boolValue);
    case RemoteConfigValueType::Json: return jsonValue;
    // None and Number have no case, so they give this message in place of a value.
    default: return "no type data of " + key;
    }
}

std::string NetResultData::MakeStrId() const {
    return EnumName(resultType);
}

NetResultDataContainer::NetResultDataContainer(std::vector<NetResultData> rows) : TableDataContainer(std::move(rows)) {
    IndexRows(netResultDic, dataList, &NetResultData::resultType);
}

// Null for a result type without a row.
const NetResultData* NetResultDataContainer::GetNetResult(NetResultType resultType) const {
    return EntryOrEmpty(netResultDic, resultType);
}

} // namespace velmora
