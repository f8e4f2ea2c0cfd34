/*
 * Fetches the remote values once and answers typed reads of them. A read takes the fetched text if
 * the key is there, else the column of the configuration table, else the default of its type. The
 * getters differ only in the column and in how they turn text into a value. What throws on the way
 * is logged here and does not reach the caller.
 */
#include "game/data/ConfigTables.h"
#include "game/data/DM.h"
#include "game/data/GameConfigData.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/outside/RemoteConfigService.h"
#include "game/utility/DateTime.h"
#include "game/utility/Format.h"

namespace velmora {
namespace {

constexpr double kFetchTimeoutSeconds = 5;

void Trace(std::string_view line) {
    if (GameConfigData::Instance().debugRemoteConfig)
        Log::Info(line);
}

void TraceValues(std::string_view heading, const RemoteConfigService::Values& values) {
    Trace(heading);
    for (const auto& [key, value] : values)
        Trace(key + ": " + value);
    Trace("-----------------------------");
}

/// The fetched value, else the table's column, else the default of the type.
template <class T> T LookUpRemoteValue(const std::string& key, T RemoteConfigData::*column, const auto& fromText) {
    const Handle<AnalyticsManager> manager = AnalyticsManager::Instance;
    // A key that was fetched with an empty text still counts as found, so the table is not asked.
    if (manager && manager->fetchedRemoteConfig.contains(key))
        return fromText(manager->fetchedRemoteConfig[key]);

    if (!manager)
        Log::Warning("Analytics Not Ready");
    const RemoteConfigData* row = DM::Instance->remoteConfig.Find(key);
    // With neither manager nor row, only the first warning is written. A manager with a row gives
    // just this one, and a manager without a row gives this one and the next.
    if (manager || row)
        Log::Warning("Analytics Does Not Contain Key {}", key);
    if (manager && !row)
        Log::Warning("RemoteConfigTable Does Not Contain Key {}", key);
    return row ? row->*column : T{};
}

// When the conversion of a fetched text throws, the result is the default of the type and not the
// table's column: a whole number then reads as 0.
template <class T> T RemoteValue(const std::string& key, T RemoteConfigData::*column, const auto& fromText) {
    try {
        return LookUpRemoteValue(key, column, fromText);
    } catch (const std::exception&) {
        Log::Error("RemoteConfig Exception : {}", key);
        return {};
    }
}

} // namespace

Routine AnalyticsManager::FetchRemoteConfig() {
    RemoteConfigService::Values defaults;
    for (const RemoteConfigData& row : DM::Instance->remoteConfig.dataList)
        defaults[row.key] = row.GetValueString();
    TraceValues("------------------------Remote config default values:", defaults);

    Trace("Fetching data...");
    const auto answer = RemoteConfigService::Fetch(defaults);
    // Measured in unscaled time, so that slowing or pausing the game's clock does not lengthen the
    // wait.
    const double deadline = Time::UnscaledNow() + kFetchTimeoutSeconds;
    // Goes on at the answer or the deadline, whichever comes first. An answer that comes after the
    // deadline is not read here, so the table's values stay in use.
    co_await Until([&] { return answer->has_value() || Time::UnscaledNow() >= deadline; });

    // The order matters: whether the fetch succeeded can be asked only once there is an answer.
    if (!*answer) {
        Trace("Latest Fetch call still pending.");
    } else if (!(*answer)->succeeded) {
        Trace("Fetch encountered an error.");
        Trace("Fetch failed for unknown reason");
    } else {
        Trace("Fetch completed successfully!");
        // The whole map is replaced in one step and only on success, so a reader sees either no
        // fetched values or the full set.
        fetchedRemoteConfig = (*answer)->values;
        TraceValues(fmt::format("-------------Remote data loaded and ready (last fetch time {}).",
                                DateTime::UtcNow().ToString()),
                    fetchedRemoteConfig);
    }
}

bool AnalyticsManager::GetRemoteConfig_Bool(const std::string& key) {
    return RemoteValue(key, &RemoteConfigData::boolValue, RemoteConfigService::AsBool);
}

std::string AnalyticsManager::GetRemoteConfig_String(const std::string& key) {
    return RemoteValue(key, &RemoteConfigData::strValue, std::identity());
}

int AnalyticsManager::GetRemoteConfig_Int(const std::string& key) {
    return RemoteValue(key, &RemoteConfigData::intValue,
                       [](const std::string& text) { return static_cast<int>(Parse<int64_t>(text)); });
}

// Returns true only when the text was read to the end. An empty text, which is also what a key
// unknown to both sources gives, returns false without an error, and GetRemoteConfig_Json then
// hands out a default value.
bool AnalyticsManager::ReadRemoteJson(const std::string& key, const std::function<void(const JsonReader&)>& read) {
    try {
        const std::string text = LookUpRemoteValue(key, &RemoteConfigData::jsonValue, std::identity());
        if (text.empty())
            return false;
        const JsonDocument document(text, key);
        read(JsonReader(document.Root(), {.source = key}));
        return true;
    } catch (const std::exception& error) {
        Log::Error("RemoteConfig Exception : {} {}", key, error.what());
        return false;
    }
}

} // namespace velmora
