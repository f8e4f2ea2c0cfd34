#pragma once

#include "game/utility/DeviceLanguage.h"
#include "game/utility/Prelude.h"

#include <map>

/// Helpers that every part of the game shares. The namespace is spread over one header a topic (VLUtility_*.h), each
/// in the lowest folder that it can live in; this one has logging, the version, text tags and names.
namespace velmora {

ENGINE_ENUM(GuildTagType, none = -1, AttendEveryDay, AttendFree, TopRank, Novice, Anyone, Raid, Chatting, count);

namespace VLUtility {

inline void Log(std::string_view text) {
    engine::Log::Info(text);
}
inline void LogWarning(std::string_view text) {
    engine::Log::Warning(text);
}
inline void LogError(std::string_view text) {
    engine::Log::Error(text);
}

/// "1.2.3", and that as the number 10203.
std::string GetVersionName();
int GetVersionCode();

/// Replaces <utc="2024/05/01 12:00"/> by that time on the device's wall clock, and <name> by the player's nickname.
std::string FormatCustomTags(std::string_view text);
/// Splits a text such as "<English>Hi</English><Korean>안녕</Korean>".
std::map<DeviceLanguage, std::string> ParseByLanguage(std::string_view text);
/// Tables come from their archives, never from loose files, so this finds nothing.
inline std::string LoadTableText(std::string_view /*path*/, std::string_view /*fileName*/) {
    return {};
}

/// Keeps the letters and digits of any script.
std::string GetValidatedUserName(std::string_view nickname);
inline std::string GetValidatedGuildName(std::string_view name) {
    return GetValidatedUserName(name);
}

/// Bit n of a mask stands for the tag of value n.
std::vector<GuildTagType> GetGuildTagTypeList(int16_t mask);
int16_t GetGuildTagMask(const std::vector<GuildTagType>& tags);

} // namespace VLUtility
} // namespace velmora
