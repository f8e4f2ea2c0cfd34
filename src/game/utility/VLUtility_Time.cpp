/*
 * Answers calendar questions in the game's time zone and measures time left against the server's
 * clock. Ticks are UTC: a tick is shifted into the zone, cut to a day, week or month there, and
 * then either named as a day or shifted back to a tick. Day names compare as text in date order,
 * and the checks at the end rely on that. While useTimeZone is set, a tick of zero or less counts
 * as unset.
 */
#include "game/utility/VLUtility_Time.h"

#include "game/utility/UtilityLinks.h"

namespace velmora::VLUtility {
namespace {

DateTime InGameZone(int64_t tick) {
    return DateTime(tick) + VelmoraTimeZone.offset;
}
std::string DayName(DateTime zoneTime) {
    return zoneTime.ToString("yyyy-MM-dd");
}
int64_t DayStartTick(DateTime zoneTime) {
    // Midnight is taken in the zone and then moved back to UTC. With an offset of +9 hours, 16:00
    // UTC on 1 May is 01:00 on 2 May, and that day starts at 15:00 UTC on 1 May.
    return (zoneTime.Date() - VelmoraTimeZone.offset).Ticks();
}
int64_t ServerTick() {
    return UtilityLinks::ServerUtcNow().Ticks();
}
bool IsUnsetInZone(int64_t tick) {
    return useTimeZone && tick <= 0;
}

DateTime MondayOf(int64_t tick) {
    const DateTime time = InGameZone(IsUnsetInZone(tick) ? 0 : tick);
    // Days to go back: Monday is 1 and gives 0, Sunday is 0 and gives 6. The time of day remains
    // until DayStartTick or DayName drops it.
    return time.AddDays(-((time.DayOfWeek() + 6) % 7));
}

DateTime FirstOfMonth(int64_t tick) {
    const DateTime time = InGameZone(IsUnsetInZone(tick) ? 0 : tick);
    return time.AddDays(1 - time.Day());
}

LocalMinute LocalMinuteOf(int64_t tick) {
    const DateTime time = DateTime(tick).ToLocalTime();
    return {time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute()};
}

} // namespace

std::string GetDayString(int days) {
    return DayName(InGameZone(ServerTick()).AddDays(days));
}
std::string GetVelmoraDayFromUtcTick(int64_t tick) {
    return DayName(InGameZone(tick));
}
int64_t ParseVelmoraDay(std::string_view day) {
    return DayStartTick(DateTime::Parse(day));
}

int64_t GetTodayStartTime() {
    return GetVelmoraDayStartTime(useTimeZone ? DateTime::UtcNow().Ticks() : ServerTick());
}
int64_t GetVelmoraDayStartTime(int64_t tick) {
    return IsUnsetInZone(tick) ? 0 : DayStartTick(InGameZone(tick));
}
std::string GetWeekStartDay(int64_t tick) {
    return DayName(MondayOf(tick));
}
int64_t GetWeekStartTime(int64_t tick) {
    return IsUnsetInZone(tick) ? 0 : DayStartTick(MondayOf(tick));
}
int64_t GetNextWeekStartTime(int64_t tick) {
    return GetWeekStartTime(tick) + 7 * kTicksPerDay;
}
std::string GetMonthStartDay(int64_t tick) {
    return DayName(FirstOfMonth(tick));
}
int64_t GetMonthStartTime(int64_t tick) {
    return IsUnsetInZone(tick) ? 0 : DayStartTick(FirstOfMonth(tick));
}

int GetVelmoraDayDiff_ParamShouldStartTime(int64_t startTick1, int64_t startTick2) {
    // The cast cuts off the fraction, so a difference just short of whole days needs this push:
    // 1.995 days count as 2.
    constexpr double kToleranceDays = 0.01f;
    return static_cast<int>((DateTime(startTick2) - DateTime(startTick1)).TotalDays() + kToleranceDays);
}

int64_t GetLocalTimeFromUtcTick(int64_t tick) {
    return DateTime(tick).ToLocalTime().Ticks();
}
LocalMinute GetStartDay(std::string_view day) {
    return LocalMinuteOf(ParseVelmoraDay(day));
}

LocalMinute GetEndDay(std::string_view day) {
    // The day's last minute, 23:59 in the game's zone, given on the device's clock.
    return LocalMinuteOf(ParseVelmoraDay(day) + kTicksPerDay - kTicksPerMinute);
}

TimeSpan GetLeftTimeFromTick(int64_t tick) {
    return {tick - ServerTick()};
}
TimeSpan GetBeforeTimeFromNow(int64_t tick) {
    return -GetLeftTimeFromTick(tick);
}
TimeSpan GetLeftTimeFromNow(std::string_view day) {
    return GetLeftTimeFromTick(ParseVelmoraDay(day));
}

TimeSpan GetLeftTimeFromNowIncludeToday(std::string_view day) {
    // Runs to the end of the named day, where GetLeftTimeFromNow runs to its start. Both turn
    // negative afterwards.
    return GetLeftTimeFromTick(ParseVelmoraDay(day) + kTicksPerDay);
}

int64_t GetRemainTimeTicks(int64_t, int64_t endTick, int64_t reducedSeconds) {
    // The reduction brings the end nearer. The start plays no part, and the result is negative
    // once the end has passed.
    return GetLeftTimeFromTick(endTick - reducedSeconds * kTicksPerSecond).ticks;
}

float GetProgressByTime(int64_t startTick, int64_t endTick, int64_t reducedSeconds) {
    const int64_t remaining = GetRemainTimeTicks(startTick, endTick, reducedSeconds);
    // Not clamped, and the two ticks must differ. At 40 of 100 seconds with 30 reduced, 30 remain
    // and the progress is 0.7.
    return 1 - static_cast<float>(remaining) / static_cast<float>(endTick - startTick);
}

bool IsToday(int64_t tick) {
    return tick > 0 && GetVelmoraDayFromUtcTick(tick) == GetTodayString();
}
bool IsThisWeek(int64_t tick) {
    return GetWeekStartDay(tick) == GetWeekStartDay(ServerTick());
}

bool IsInDate(std::string_view firstDay, std::string_view lastDay) {
    const std::string today = GetTodayString();
    // Both ends are included. The arguments must be zero-padded like yyyy-MM-dd, or the text order
    // is not the date order.
    return firstDay <= today && today <= lastDay;
}

bool IsSubscribe(int64_t expiryTick) {
    // Compares days rather than ticks, so the whole day of expiry still counts.
    return GetVelmoraDayFromUtcTick(expiryTick) >= GetTodayString();
}
bool IsReceivedReward(int64_t lastRewardTick) {
    return GetVelmoraDayFromUtcTick(lastRewardTick) >= GetTodayString();
}

} // namespace velmora::VLUtility
