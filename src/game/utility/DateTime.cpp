/*
 * Converts between tick counts, calendar fields and text. The calendar arithmetic is left to
 * <chrono>, after shifting between its 1970 epoch and year 1. Fields and parsed text both pass
 * through CalendarTicks, which refuses dates that do not exist, and the tick constructor guards
 * the range. The two ToString methods share ExpandFields and differ in the letters they accept.
 */
#include "game/utility/DateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/platform/System.h"
#include "game/utility/CultureDates.h"
#include "game/utility/DeviceLanguage.h"
#include "game/utility/Format.h"
#include "game/utility/Regex.h"
#include "game/utility/UtilityLinks.h"

namespace velmora {
namespace {

// <chrono> counts days from 1970-01-01 and ticks count from 0001-01-01; this is the distance
// between the two.
constexpr int64_t kDaysBefore1970 = 719'162;
constexpr int64_t kDaysBefore10000 = 3'652'059;
constexpr int64_t kLastTick = kDaysBefore10000 * kTicksPerDay - 1;
constexpr size_t kFractionDigits = 7;

// Turns a count of units into ticks, so 1.5 seconds become 15,000,000.
TimeSpan SpanOf(double count, int64_t unit) {
    const double ticks = std::round(count * static_cast<double>(unit));
    // Written as a negation so that NaN, which fails every such comparison, throws too. 2^63 is
    // the first double above the int64_t range, so the cast below stays defined.
    if (!(std::abs(ticks) < 0x1p63))
        throw std::out_of_range("The time span is too long.");
    return {static_cast<int64_t>(ticks)};
}

// The division drops the time of day. It rounds down only because ticks are not negative here.
std::chrono::year_month_day CalendarDate(int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / kTicksPerDay - kDaysBefore1970));
}

// Gives the ticks of a date and time, or nothing when a field is out of range or the day does not
// exist.
std::optional<int64_t> CalendarTicks(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31))
        return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const auto date = std::chrono::year(year) / month / day;
    // The range check lets through days that a month lacks, such as 30 February or 29 February
    // 2023; they end here.
    if (!date.ok())
        return std::nullopt;
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + kDaysBefore1970;
    return days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond;
}

// The sign is dropped, and the width is a minimum: 2024 at width 3 stays "2024".
std::string ZeroPadded(int64_t value, size_t width) {
    return fmt::format("{:0{}}", std::abs(value), width);
}

// Cuts and does not round. 500,000 ticks are padded to "0500000", so two digits give "05"; asking
// for more than seven still gives seven.
std::string SecondFraction(int64_t ticks, size_t digits) {
    return ZeroPadded(ticks % kTicksPerSecond, kFractionDigits).substr(0, digits);
}

/// Replaces each run of one character by `field(character, length)`; a backslash keeps the next character as it is.
std::string ExpandFields(std::string_view pattern, const auto& field) {
    std::string text;
    while (!pattern.empty()) {
        // Two covers a backslash and the character it protects. A lone backslash at the end is
        // passed to `field` like any other character.
        size_t length = 2;
        if (pattern[0] == '\\' && pattern.size() > 1) {
            text += pattern[1];
        } else {
            // The search finds nothing when the run reaches the end of the pattern, so the minimum
            // takes what is left.
            length = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
            text += field(pattern[0], length);
        }
        pattern.remove_prefix(length);
    }
    return text;
}

/// In the device's culture, or in the game language's where the culture data hold none for the device's.
std::string GeneralText(const DateTime& time) {
    const std::string& device = engine::System::locale;
    const bool known = CultureDates::Knows(device);
    return CultureDates::GeneralText(known ? device : LanguageHelper::CultureOf(UtilityLinks::TextLanguage()), time);
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return SpanOf(seconds, kTicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return SpanOf(minutes, kTicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return SpanOf(hours, kTicksPerHour);
}
TimeSpan TimeSpan::FromDays(double days) {
    return SpanOf(days, kTicksPerDay);
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    if (pattern.empty()) {
        // The fields print no sign, so it is put in front once. Minus 26 hours becomes
        // "-1.02:00:00"; days and fraction appear only when they are not zero.
        return (ticks < 0 ? "-" : "") + (Days() != 0 ? ToString(R"(d\.)") : "") + ToString(R"(hh\:mm\:ss)") +
               (ticks % kTicksPerSecond != 0 ? ToString(R"(\.fffffff)") : "");
    }
    return ExpandFields(pattern, [&](char letter, size_t length) {
        switch (letter) {
        case 'd': return ZeroPadded(Days(), length);
        case 'h': return ZeroPadded(Hours(), length);
        case 'm': return ZeroPadded(Minutes(), length);
        case 's': return ZeroPadded(Seconds(), length);
        case 'f': return SecondFraction(ticks, length);
        // Separators without a backslash end up here as well, so "hh:mm" throws.
        default: throw FormatError(Format("\"{0}\" is not a time span format.", pattern));
        }
    });
}

DateTime::DateTime(int64_t ticks) : ticks_(ticks) {
    // Sums and parsed texts are built through this constructor too, so no DateTime made from ticks
    // leaves the years 1 to 9999.
    if (ticks < 0 || ticks > kLastTick)
        throw std::out_of_range(Format("Tick {0} is outside the calendar.", ticks));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto ticks = CalendarTicks(year, month, day, hour, minute, second);
    if (!ticks) {
        throw std::out_of_range(Format("There is no {0}-{1}-{2} {3}:{4}:{5}.", year, month, day, hour, minute, second));
    }
    ticks_ = *ticks;
}

DateTime DateTime::UtcNow() {
    return DateTime(engine::Clock::UtcTicks());
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // Groups 1 to 3 are the date, 4 to 6 the time, 7 the fraction, and 8 to 10 the sign, hours and
    // minutes of the zone. The code below reads them by number, so a new capturing group would
    // shift them.
    static const Regex kForm(R"(^\s*([0-9]{4})[-/]([0-9]{1,2})[-/]([0-9]{1,2}))"
                             R"((?:[T ]([0-9]{1,2}):([0-9]{2})(?::([0-9]{2})(?:\.([0-9]{1,7}))?)?)?)"
                             R"(\s*(?:Z|([-+])([0-9]{2}):([0-9]{2}))?\s*$)");
    const auto matches = kForm.Matches(text);
    if (matches.empty())
        return std::nullopt;
    const auto& groups = matches.front();
    // An empty group counts as 0, so a date alone means midnight. The free TryParse needs its
    // namespace because the member of that name hides it.
    const auto number = [&](size_t group) { return velmora::TryParse<int>(groups[group]).value_or(0); };

    // The fraction added afterwards is filled with zeros on the right to seven digits, which makes
    // it ticks: ".5" adds 5,000,000.
    auto ticks = CalendarTicks(number(1), number(2), number(3), number(4), number(5), number(6));
    if (!ticks)
        return std::nullopt;
    *ticks += velmora::Parse<int>(fmt::format("{:0<{}}", groups[7], kFractionDigits));
    // A zone ahead of UTC is subtracted: 09:00+09:00 is 00:00 UTC. With "Z" or no zone the offset
    // is 0.
    const int64_t zone = number(9) * kTicksPerHour + number(10) * kTicksPerMinute;
    *ticks += groups[8] == "-" ? zone : -zone;
    // The zone can push a date at either end out of the calendar. Testing here returns nothing
    // where the constructor would throw.
    if (*ticks < 0 || *ticks > kLastTick)
        return std::nullopt;
    return DateTime(*ticks);
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto time = TryParse(text))
        return *time;
    throw FormatError(Format("\"{0}\" is not a date.", text));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(ticks_).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).day()));
}

DateTime DateTime::ToLocalTime() const {
    const time_t seconds = (ticks_ - kDaysBefore1970 * kTicksPerDay) / kTicksPerSecond;
    tm local{};
    // localtime_r is not required to load the time zone setting itself, so it is loaded first.
    tzset();
    localtime_r(&seconds, &local);
    // tm_gmtoff is the offset east of UTC, in seconds, that holds at this instant, daylight saving
    // included. The clamp keeps instants at the calendar's ends from throwing.
    return DateTime(std::clamp<int64_t>(ticks_ + local.tm_gmtoff * kTicksPerSecond, 0, kLastTick));
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty() || pattern == "G")
        return GeneralText(*this);
    return ExpandFields(pattern, [&](char letter, size_t length) {
        switch (letter) {
        // One or two letters give the year within its century, "24" for 2024; longer runs give the
        // whole year.
        case 'y': return ZeroPadded(length <= 2 ? Year() % 100 : Year(), length);
        case 'M': return ZeroPadded(Month(), length);
        case 'd': return ZeroPadded(Day(), length);
        case 'H': return ZeroPadded(Hour(), length);
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        case 'h': return ZeroPadded((Hour() + 11) % 12 + 1, length);
        case 'm': return ZeroPadded(Minute(), length);
        case 's': return ZeroPadded(Second(), length);
        case 'f': return SecondFraction(ticks_, length);
        case 't': return std::string(Hour() < 12 ? "AM" : "PM").substr(0, length);
        // Other characters stand for themselves, so separators need no backslash here, unlike in a
        // time span's pattern.
        default: return std::string(length, letter);
        }
    });
}

// A negative span needs no clamp: ticks_ is at least 0, so the sum cannot fall below the int64_t
// range.
DateTime DateTime::operator+(TimeSpan span) const {
    // Clamped so that the sum cannot overflow; it still falls outside the calendar.
    return DateTime(ticks_ + std::min(span.ticks, kLastTick + 1));
}

} // namespace velmora
