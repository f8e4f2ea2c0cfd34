#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/utility/DateTime.h"

/// Game days. They are the calendar days of UTC+3 wherever the device is, so one begins at 21:00 UTC, and they are
/// named "yyyy-MM-dd". Ticks are UTC and "now" is the server's clock. A name that is no date throws.
namespace velmora::VLUtility {

struct FixedTimeZone {
    std::string_view id;
    TimeSpan offset;
};

inline constexpr FixedTimeZone VelmoraTimeZone{"VelmoraTimeZone", {3 * kTicksPerHour}};

/// When set, today's start follows the device's clock, and a tick that was never set (0 or less) starts at 0.
inline bool useTimeZone = false;
inline void SetUseTimeZone(bool use) {
    useTimeZone = use;
}

struct LocalMinute {
    int year, month, day, hour, minute;

    bool operator==(const LocalMinute&) const = default;
};

/// The name of the day that is `days` from today.
std::string GetDayString(int days);
inline std::string GetTodayString() {
    return GetDayString(0);
}
inline std::string GetTomorrowString() {
    return GetDayString(1);
}
inline std::string GetYesterdayString() {
    return GetDayString(-1);
}
std::string GetVelmoraDayFromUtcTick(int64_t tick);
/// The tick at which the named day begins.
int64_t ParseVelmoraDay(std::string_view day);

int64_t GetTodayStartTime();
int64_t GetVelmoraDayStartTime(int64_t tick);
/// Weeks begin on Monday.
std::string GetWeekStartDay(int64_t tick);
int64_t GetWeekStartTime(int64_t tick);
int64_t GetNextWeekStartTime(int64_t tick);
std::string GetMonthStartDay(int64_t tick);
int64_t GetMonthStartTime(int64_t tick);
int GetVelmoraDayDiff_ParamShouldStartTime(int64_t startTick1, int64_t startTick2);

inline DateTime GetUtcTimeFromTick(int64_t tick) {
    return DateTime(tick);
}
int64_t GetLocalTimeFromUtcTick(int64_t tick);
/// The first and the last minute of a game day on the device's wall clock.
LocalMinute GetStartDay(std::string_view day);
LocalMinute GetEndDay(std::string_view day);

TimeSpan GetLeftTimeFromTick(int64_t tick);
TimeSpan GetBeforeTimeFromNow(int64_t tick);
/// The time until the named day begins, and until it ends.
TimeSpan GetLeftTimeFromNow(std::string_view day);
TimeSpan GetLeftTimeFromNowIncludeToday(std::string_view day);
int64_t GetRemainTimeTicks(int64_t startTick, int64_t endTick, int64_t reducedSeconds);
/// 0 at the start and 1 at the end; not clamped.
float GetProgressByTime(int64_t startTick, int64_t endTick, int64_t reducedSeconds);

bool IsToday(int64_t tick);
bool IsThisWeek(int64_t tick);
bool IsInDate(std::string_view firstDay, std::string_view lastDay);
bool IsSubscribe(int64_t expiryTick);
/// Whether today's reward has been taken already.
bool IsReceivedReward(int64_t lastRewardTick);

} // namespace velmora::VLUtility
