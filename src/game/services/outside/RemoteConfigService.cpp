/*
 * Reads values from a local JSON file over a copy of the defaults and delivers them a frame later.
 * A missing file reads as an empty object and still succeeds, while malformed JSON yields a
 * failure without values.
 */
#include "game/services/outside/RemoteConfigService.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/platform/System.h"
#include "game/utility/StringExtensions.h"

namespace velmora {
namespace {

RemoteConfigService::Fetched ReadRemoteValues(RemoteConfigService::Values values) {
    const std::filesystem::path file = System::dataFolder / "remoteConfig.json";
    const std::optional<std::string> text = System::dataFolder.empty() ? std::nullopt : ReadFile(file);
    try {
        const ReadOptions options{.source = file.string()};
        const JsonDocument document(text.value_or("{}"), options.source);
        JsonReader(document.Root(), options).ForEachMember([&](std::string_view key, const JsonReader& value) {
            // A key without a default is skipped, so the answer has exactly the keys that the
            // caller passed in.
            if (const auto known = values.find(std::string(key)); known != values.end())
                known->second = value.IsObject() || value.IsArray() ? value.Text() : value.AsString();
        });
        return {true, std::move(values)};
    } catch (const JsonError& error) {
        Log::Warning(error.what());
        return {false};
    }
}

} // namespace

std::shared_ptr<const Answer<RemoteConfigService::Fetched>> RemoteConfigService::Fetch(Values defaults) {
    return AnswerLater([defaults = std::move(defaults)] { return ReadRemoteValues(defaults); });
}

bool RemoteConfigService::AsBool(std::string_view value) {
    const std::string word = StringExtensions::ToLower(value);
    // Case does not matter: "TRUE" and "1" are true, while "yes" and an empty text are false.
    return word == "true" || word == "1";
}

} // namespace velmora
