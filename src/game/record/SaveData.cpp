/*
 * Keeps the device's preferences, server region and logout flag as separate entries of the stored
 * settings, so that writing one leaves the others as they were.
 */
#include "game/record/SaveData.h"

#include "engine/core/Json.h"
#include "engine/platform/StoredSettings.h"

namespace velmora {

namespace SaveData {
namespace {

constexpr std::string_view kLocalSettingKey = "localsetting";
constexpr std::string_view kServerWorldKey = "serverWorldType";
constexpr std::string_view kLoggedOutKey = "loggedOut";

} // namespace

LocalSettings LoadLocalSetting() {
    if (StoredSettings::Has(kLocalSettingKey)) {
        try {
            // Only a `JsonError` leads to the defaults; another exception would reach the caller.
            // The unreadable text stays stored until the next save.
            return FromJson<LocalSettings>(StoredSettings::GetString(kLocalSettingKey));
        } catch (const JsonError& error) {
            Log::Warning("Failed to load the local settings: {}", error.what());
        }
    }
    LocalSettings settings;
    settings.AutoDetectAndSetGraphics();
    return settings;
}

void SaveLocalSetting(const LocalSettings& settings) {
    StoredSettings::SetString(kLocalSettingKey, ToJson(settings));
    StoredSettings::Flush();
}

ServerWorldType GetServerWorldType() {
    // A text that names no region gives `None`.
    return ParseEnum<ServerWorldType>(StoredSettings::GetString(kServerWorldKey)).value_or(ServerWorldType::None);
}

void SaveServerWorldType(ServerWorldType world) {
    // Storing the name instead of the number keeps the entry valid when the enumerators are
    // reordered.
    StoredSettings::SetString(kServerWorldKey, EnumName(world));
}

void OnLogoutSuccess() {
    StoredSettings::SetInt(kLoggedOutKey, 1);
}

void OnGameBaseLoginSuccess() {
    StoredSettings::SetInt(kLoggedOutKey, 0);
}

bool NeedToShowLoginUI() {
    return StoredSettings::GetInt(kLoggedOutKey) == 1;
}

} // namespace SaveData

} // namespace velmora
