/*
 * Checks calendar parsing and the rules of the game's day, which starts at 21:00 UTC on the
 * evening before its date. Expected values are written as UTC texts that Tick turns into ticks,
 * and SetNow freezes the clock at such a moment. The frozen clock, the time zone switch and the
 * locale are shared by the whole process, so a test sets what it depends on.
 */
#include "engine/core/Clock.h"
#include "engine/platform/System.h"
#include "game/utility/Format.h"
#include "game/utility/VLUtility.h"
#include "game/utility/VLUtility_Time.h"
#include "support/ScopedTimeZone.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using namespace VLUtility;

int64_t Tick(std::string_view text) {
    return DateTime::Parse(text).Ticks();
}

void SetNow(std::string_view text) {
    Clock::Replace([tick = Tick(text)] { return tick; });
}

TEST(DateTime, ReadsAndWritesTheCalendar) {
    EXPECT_EQ(Tick("1970-01-01"), Clock::kUnixEpochTicks);
    // The offset is taken off: 08:00 at +09:00 is 23:00 UTC of the day before, which is the leap
    // day.
    EXPECT_EQ(Tick("2024-03-01T08:00:00.5+09:00"), Tick("2024/02/29 23:00") + kTicksPerSecond / 2);
    EXPECT_EQ(DateTime::Parse("9999-12-31 23:59:59.9999999Z").ToString("yyyy-MM-dd HH:mm:ss.fffffff"),
              "9999-12-31 23:59:59.9999999");
    // In turn: nothing, a day that 2023 lacks, an hour past 23, text left over, and an offset that
    // leads to before year 1.
    for (const char* text : {"", "2023-02-29", "2024-01-01 24:00", "2024-01-01x", "0001-01-01T00:00+01:00"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), std::out_of_range);
    EXPECT_EQ(TimeSpan::FromHours(-25.5).ToString(), "-1.01:30:00");
}

TEST(GameDay, TurnsAtNineInTheEveningUtc) {
    SetNow("2024-03-10 20:59:59");
    EXPECT_EQ(GetTodayString(), "2024-03-10");
    EXPECT_EQ(GetLeftTimeFromNow("2024-03-11").ticks, kTicksPerSecond);
    EXPECT_EQ(GetLeftTimeFromNowIncludeToday("2024-03-10").ticks, kTicksPerSecond);

    SetNow("2024-03-10 21:00");
    EXPECT_EQ(GetTodayString(), "2024-03-11");
    EXPECT_EQ(GetYesterdayString(), "2024-03-10");
    EXPECT_EQ(GetTodayStartTime(), Tick("2024-03-10 21:00"));
    EXPECT_TRUE(IsInDate("2024-03-11", "2024-03-11"));
    // 2024-03-11 is a Monday, so the minute before 21:00 on the 10th belongs to the previous week
    // as well as the previous day.
    for (const auto isCurrent : {IsToday, IsThisWeek, IsSubscribe, IsReceivedReward}) {
        EXPECT_TRUE(isCurrent(Tick("2024-03-11 20:59")));
        EXPECT_FALSE(isCurrent(Tick("2024-03-10 20:59")));
    }
    EXPECT_FLOAT_EQ(GetProgressByTime(Tick("2024-03-10 20:59"), Tick("2024-03-10 21:03"), 60), 0.5f);
    EXPECT_THROW(ParseVelmoraDay("soon"), FormatError);
}

TEST(GameDay, FindsTheStartsOfWeeksAndMonths) {
    for (const bool zone : {false, true}) {
        SetUseTimeZone(zone);
        EXPECT_EQ(GetWeekStartDay(Tick("2024-03-10 20:00")), "2024-03-04");
        EXPECT_EQ(GetWeekStartTime(Tick("2024-03-10 21:00")), Tick("2024-03-10 21:00"));
        EXPECT_EQ(GetMonthStartDay(Tick("2024-03-31 22:00")), "2024-04-01");
        // 20:00 on the 31st is still in March, whose first day began at 21:00 on the leap day.
        EXPECT_EQ(GetMonthStartTime(Tick("2024-03-31 20:00")), Tick("2024-02-29 21:00"));
    }
    EXPECT_EQ(GetWeekStartTime(-5), 0);
    // The loop leaves the switch on, and it would stay on for later tests.
    SetUseTimeZone(false);
    // The day that holds tick 0 began three hours before it, which no DateTime can express.
    EXPECT_THROW(GetVelmoraDayStartTime(0), std::out_of_range);

    // 2 days and 23:50 count as 3, but with 23:30 as 2: a gap of ten minutes is forgiven, one of
    // thirty is not. -1.5 days is cut towards zero.
    for (const auto& [end, days] :
         {std::pair{"2024-01-12 23:50", 3}, {"2024-01-12 23:30", 2}, {"2024-01-08 12:00", -1}})
        EXPECT_EQ(GetVelmoraDayDiff_ParamShouldStartTime(Tick("2024-01-10"), Tick(end)), days) << end;
}

TEST(GameDay, ShowsOnTheDevicesWallClockInItsCulturesForms) {
    // In this notation the sign is reversed: KST-9 is nine hours ahead of UTC. The game day ends
    // at 21:00 UTC, 06:00 here, and its last minute is 05:59.
    const ScopedTimeZone korea("KST-9");
    EXPECT_EQ(GetEndDay("2024-05-01"), (LocalMinute{2024, 5, 2, 5, 59}));
    for (const auto& [culture, time] : {std::pair{"en_US", "5/1/2024 9:00:00\u00A0PM"},
                                        {"ko_KR", "2024. 5. 1. 오후\u00A09:00:00"},
                                        {"de_DE", "1.5.2024 21:00:00"}}) {
        System::locale = culture;
        // The second tag has a month 13 and must come through unchanged.
        EXPECT_EQ(FormatCustomTags(R"(<name>: <utc="2024/05/01 12:00" /> <utc="2024/13/01 12:00"/>)"),
                  fmt::format(R"(user: {} <utc="2024/13/01 12:00"/>)", time));
    }
    System::locale = "en_US";
}

} // namespace
} // namespace velmora
