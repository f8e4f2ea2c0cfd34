#pragma once

#include "engine/core/Json.h"
#include "game/utility/Prelude.h"

#include <map>
#include <variant>

namespace velmora {

/// One parameter of an event. Only 64-bit integers and doubles are sent as numbers; the rest goes as text.
struct EventParam {
    using Value = std::variant<std::string, int64_t, double>;

    EventParam(std::string_view name = {}, Value value = {}) : name(name), value(std::move(value)) {}
    EventParam(std::string_view name, std::same_as<int> auto value) : EventParam(name, Value(std::to_string(value))) {}

    std::string ValueText() const;
    std::string ToString() const;

    std::string name;
    Value value;
};

/// The game's one gateway to analytics, attribution, crash reports and remote configuration. Events may be
/// logged and remote values read at any time; until the values are fetched, the table's defaults stand in.
class AnalyticsManager : public Component {
public:
    /// Set once the services have started.
    static inline Handle<AnalyticsManager> Instance;

    /// The values of the table's keys, once they have been fetched.
    std::map<std::string, std::string> fetchedRemoteConfig;

    static bool Initialized() { return static_cast<bool>(Instance); }
    /// Also true when the fetch failed, took too long or has no service, so that the game starts on the defaults.
    static bool RemoteConfigFatched() { return !fetching_; }
    static bool IsDebug();

    static void LogEvent(std::string_view name, bool sendToAttribution = true);
    static void LogEvent(std::string_view name, const EventParam& parameter);
    static void LogEvent(std::string_view name, const std::vector<EventParam>& parameters);
    static std::string TrimEventName(std::string_view name);
    static void SetUserProperty(std::string_view name, std::string_view value);
    static void LogException(std::string_view message, const std::exception& error);

    static bool GetRemoteConfig_Bool(const std::string& key);
    static std::string GetRemoteConfig_String(const std::string& key);
    static int GetRemoteConfig_Int(const std::string& key);
    template <class T> static T GetRemoteConfig_Json(const std::string& key) {
        T value{};
        const bool isRead = ReadRemoteJson(key, [&](const JsonReader& in) { value = in.As<T>(); });
        return isRead ? value : T{};
    }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    static bool ReadRemoteJson(const std::string& key, const std::function<void(const JsonReader&)>& read);

    Routine Start();
    Routine FetchRemoteConfig();

    /// The manager whose fetch the start of the game waits for.
    static inline Handle<AnalyticsManager> fetching_;
    std::optional<int> crashSink_;
};

} // namespace velmora
