/*
 * Writes events, user properties and exceptions to local journals, and passes events on to the
 * attribution service. The logging functions are static and need no manager. At the start, one
 * manager claims the fetch in OnCreate, starts it in its first frame and becomes Instance before
 * the remote values arrive. The claim is released at the very end, which is what tells the rest of
 * the game that the waiting is over.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/platform/System.h"
#include "game/data/GameConfigData.h"
#include "game/services/outside/Journal.h"
#include "game/services/outside/StoreServices.h"
#include "game/utility/StringExtensions.h"

template <> struct engine::Codec<velmora::EventParam::Value> {
    static void Write(JsonWriter out, const velmora::EventParam::Value& value) {
        std::visit([&]<class T>(const T& held) { Codec<T>::Write(out, held); }, value);
    }
};

namespace velmora {
namespace {

void LogInGreen(std::string_view line) {
    if (AnalyticsManager::IsDebug())
        Log::Info("<color=green>{}</color>", line);
}

/// Empty when the services have a place to write to.
std::string MissingDependency() {
    // The error stays clear when the folder already exists, and also when no data folder is set,
    // as the step is then skipped.
    std::error_code error;
    if (!System::dataFolder.empty())
        std::filesystem::create_directories(System::dataFolder, error);
    return error ? error.message() : "";
}

} // namespace

std::string EventParam::ValueText() const {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::string EventParam::ToString() const {
    return fmt::format("{{ name: {}, value: {} }}", name, ValueText());
}

bool AnalyticsManager::IsDebug() {
    return GameConfigData::Instance().debugLogEvent;
}

void AnalyticsManager::OnCreate() {
    // A later manager finds either a claim or a finished Instance, takes no claim, and so destroys
    // itself in OnFirstFrame.
    if (!Instance && !fetching_)
        fetching_ = this;
}

void AnalyticsManager::OnFirstFrame() {
    if (fetching_ == this) {
        StartRoutine(Start());
    } else {
        Log::Error("AnalyticsManager is duplicated!");
        Destroy(Object());
    }
}

Routine AnalyticsManager::Start() {
    co_await NextFrame();
    if (const std::string missing = MissingDependency(); !missing.empty()) {
        Log::Error("Could not resolve all analytics dependencies: {}", missing);
    } else {
        crashSink_ = Log::AddSink([](LogLevel level, std::string_view message) {
            if (level == LogLevel::Exception)
                kCrashJournal.Write("fatal", message);
        });
        // Set before the fetch, so a value read meanwhile finds a manager with an empty map and
        // falls back to the table.
        Instance = this;
        const RoutineHandle fetch = StartRoutine(FetchRemoteConfig());
        co_await fetch;
    }
    // Reached on the failure path too, or whoever waits for RemoteConfigFatched would wait for
    // ever.
    fetching_ = nullptr;
}

void AnalyticsManager::OnDestroy() {
    if (crashSink_)
        Log::RemoveSink(*crashSink_);
}

// Cuts a name to at most 40 characters without splitting one, then replaces the characters that
// are not allowed. The first cut, at 160 bytes, leaves room for 40 characters of 4 bytes, the
// longest that UTF-8 has. For example, 50 plain letters step back to 40, and "shop/item.1" becomes
// "shop_item_1".
std::string AnalyticsManager::TrimEventName(std::string_view name) {
    constexpr int kMaxLength = 40;
    constexpr size_t kMaxBytes = kMaxLength * 4;
    std::string trimmed = StringExtensions::ToValidUtf8(name.substr(0, kMaxBytes));
    // A byte of the form 10xxxxxx continues a character. At the full length this reads the
    // string's closing zero, which counts as a clean end.
    const auto endsInsideCharacter = [&](size_t size) { return (trimmed[size] & 0xC0) == 0x80; };
    size_t size = trimmed.size();
    while (endsInsideCharacter(size) || StringExtensions::Length(trimmed.substr(0, size)) > kMaxLength)
        --size;
    trimmed.resize(size);
    std::ranges::replace_if(
        trimmed, [](char c) { return std::string_view(".$#[]/").find(c) != std::string::npos; }, '_');
    return trimmed;
}

void AnalyticsManager::LogEvent(std::string_view name, bool sendToAttribution) {
    const std::string event = TrimEventName(name);
    LogInGreen(fmt::format("{{ event: {} }}", event));
    kEventJournal.Write("event", event);
    if (sendToAttribution)
        AttributionService::SendEvent(event, "{}");
}

void AnalyticsManager::LogEvent(std::string_view name, const EventParam& parameter) {
    LogEvent(name, std::vector{parameter});
}

void AnalyticsManager::LogEvent(std::string_view name, const std::vector<EventParam>& parameters) {
    // The journal gets the typed values and attribution gets text: an int64_t of 5 is written as 5
    // in one and "5" in the other. If a name occurs twice, the last value wins in both.
    std::map<std::string, std::string> asText;
    std::map<std::string, EventParam::Value> typed;
    for (const EventParam& parameter : parameters) {
        asText[parameter.name] = parameter.ValueText();
        typed[parameter.name] = parameter.value;
    }
    const std::string event = TrimEventName(name);
    kEventJournal.Write("event", event, ToJson(typed));
    AttributionService::SendEvent(event, ToJson(asText));
    LogInGreen(fmt::format("{{ event: {}, parameters: {} }}", event, ToJson(asText)));
}

void AnalyticsManager::SetUserProperty(std::string_view name, std::string_view value) {
    kEventJournal.Write("property", name, ToJson(std::string(value)));
    LogInGreen(fmt::format("{{ property: {}, value: {} }}", name, value));
}

void AnalyticsManager::LogException(std::string_view message, const std::exception& error) {
    kCrashJournal.Write("log", fmt::format("{}: {}", message, error.what()));
    kCrashJournal.Write("exception", error.what());
}

} // namespace velmora
