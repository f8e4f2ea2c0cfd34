#pragma once

#include "game/data/Enums.h"

/// The helpers that need the tables or their enumerations.
namespace velmora::VLUtility {

/// "1.0.0 (10000)[7:12.34]": the application's version, then the tables' version and checksums ("-" before they load).
std::string GetVersionInfoString();
/// How long ago a tick was, in its largest whole unit and the player's language.
std::string GetPastTime(int64_t tick);

/// Takes an upper-case country code; None for a country without a region.
ServerWorldType CountryCode2ServerWorldType(std::string_view countryCode);
/// "shop" becomes "shop_kr"; None adds nothing.
std::string GetServerWorldTypeBasedName(std::string_view name, ServerWorldType world);

} // namespace velmora::VLUtility

namespace velmora::ServerWorldName {

/// The digits of a value that has no name.
inline std::string GetName(ServerWorldType world) {
    return EnumName(world);
}

} // namespace velmora::ServerWorldName
