#include "game/data/VLUtility_Labels.h"

#include "game/data/ConfigTables.h"
#include "game/data/DM.h"
#include "game/data/Locale.h"
#include "game/utility/StringExtensions.h"
#include "game/utility/VLUtility.h"
#include "game/utility/VLUtility_Time.h"

namespace velmora::VLUtility {

std::string GetVersionInfoString() {
    const TableVersion* latest = DM::Instance ? DM::Instance->tableVersion.latest : nullptr;
    const std::string tables = latest ? Format("{0}:{1}", latest->id, DM::Instance->GetCheckSumFirstChar()) : "-";
    return Format("{0} ({1})[{2}]", GetVersionName(), GetVersionCode(), tables);
}

std::string GetPastTime(int64_t tick) {
    constexpr std::pair<const char*, int64_t> kUnits[] = {
        {"ui.pastTime.year", 365 * kTicksPerDay}, {"ui.pastTime.month", 30 * kTicksPerDay},
        {"ui.pastTime.day", kTicksPerDay},        {"ui.pastTime.hour", kTicksPerHour},
        {"ui.pastTime.minute", kTicksPerMinute},  {"ui.pastTime.second", kTicksPerSecond}};
    const int64_t elapsed = GetBeforeTimeFromNow(tick).ticks;
    for (const auto& [key, length] : kUnits)
        if (elapsed >= length)
            return Locale::Get(key, elapsed / length);
    return Locale::Get("ui.pastTime.second", 0);
}

ServerWorldType CountryCode2ServerWorldType(std::string_view countryCode) {
    using enum ServerWorldType;
    static const std::map<std::string_view, ServerWorldType> kRegions = {
        {"KR", KR},    {"US", US},    {"CA", US},    {"MX", US},    {"JP", JP},   {"TW", Asia1},
        {"HK", Asia1}, {"MO", Asia1}, {"SG", Asia1}, {"AU", Asia1}, {"NZ", Asia1}};
    return kRegions.contains(countryCode) ? kRegions.at(countryCode) : None;
}

std::string GetServerWorldTypeBasedName(std::string_view name, ServerWorldType world) {
    if (world == ServerWorldType::None)
        return std::string(name);
    return Format("{0}_{1}", name, StringExtensions::ToLower(ServerWorldName::GetName(world)));
}

} // namespace velmora::VLUtility
