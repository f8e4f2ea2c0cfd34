/*
 * Checks what the game manager does with passing time: energy, patrol rewards, daily tickets, play
 * time events and the frame clock. All but the last two work by a replaced clock that reads the
 * fixture's own time, so a test moves time by changing a number. The update calls return whether
 * they changed anything, and they store the tick up to which time has been used, so that a
 * remainder counts later.
 */
#include "game/services/VelmoraManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/platform/StoredSettings.h"
#include "game/data/GameConfigData.h"
#include "game/utility/DateTime.h"
#include "support/game/TablesTest.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::Not;

class VelmoraManagerTest : public TablesTest {
protected:
    VelmoraManagerTest() {
        GameConfigData::Instance().energyAddMinutes = 20;
        GameConfigData::Instance().maxPatrolHours = 8;
        // The clock reads the member at each call, so changing it takes effect at once. The
        // function holds a pointer to this fixture, which is why the destructor has to remove it.
        Clock::Replace([this] { return now; });
    }
    ~VelmoraManagerTest() override { Clock::Replace({}); }

    int64_t MinutesAgo(double minutes) const { return now - std::llround(minutes * kTicksPerMinute); }

    // Half an hour before midnight, which the ticket test relies on.
    int64_t now = DateTime(2026, 3, 1, 23, 30).Ticks();
};

TEST_F(VelmoraManagerTest, EnergyComesBackByTheClockAndKeepsTheRemainder) {
    struct Case {
        int energy;
        double minutesAgo;
        int energyAfter;
        double minutesAgoAfter;
    };
    // One energy takes 20 minutes: 45 minutes give 2 and leave 5. From 9 of 10 only one more fits,
    // so 180 minutes become 160. At or above the maximum the stored tick moves up to now once a
    // minute has passed, and a tick in the future is left alone.
    for (const Case& each : {Case{5, 45, 7, 5},
                             {5, 19.9, 5, 19.9},
                             {9, 180, 10, 160},
                             {10, 0.9, 10, 0.9},
                             {12, 1, 12, 0},
                             {5, -600, 5, -600},
                             {10, -600, 10, -600}}) {
        SCOPED_TRACE(fmt::format("{} energy, {} minutes ago", each.energy, each.minutesAgo));
        User().maxEnergy = 10;
        User().energy = each.energy;
        User().lastGetEnergyTick = MinutesAgo(each.minutesAgo);
        EXPECT_EQ(VelmoraManager::UpdateUserEnergy(), each.minutesAgo != each.minutesAgoAfter);
        EXPECT_EQ(User().energy, each.energyAfter);
        EXPECT_EQ(User().lastGetEnergyTick, MinutesAgo(each.minutesAgoAfter));
    }
}

TEST_F(VelmoraManagerTest, ThePatrolGathersByTheMinuteUpToItsCap) {
    const RewardList perMinute = Tables().rewardData.GetRewardList("stage_0000_idle");
    ASSERT_FALSE(perMinute.empty());
    // The cap is 8 hours, or 480 minutes, so only 10 more fit.
    User().savedPatrolRewradMinute = 470;
    User().lastGetPatrolRewardTick = MinutesAgo(0.99);
    EXPECT_FALSE(VelmoraManager::UpdateUserPatrolReward());

    User().lastGetPatrolRewardTick = MinutesAgo(30);
    EXPECT_TRUE(VelmoraManager::UpdateUserPatrolReward());
    EXPECT_EQ(User().savedPatrolRewradMinute, 480);
    // Only the 10 minutes that were gathered are used up, so 30 minutes ago becomes 20. The next
    // update finds the cap reached and drops the rest.
    EXPECT_EQ(User().lastGetPatrolRewardTick, MinutesAgo(20));

    EXPECT_TRUE(VelmoraManager::UpdateUserPatrolReward());
    EXPECT_EQ(User().lastGetPatrolRewardTick, now) << "time past the cap is not kept for later";
    ASSERT_EQ(User().patrolReward.rewardItems.size(), perMinute.size());
    // The reward grows by the 10 new minutes, not by the 30 that passed or the 470 saved before.
    EXPECT_DOUBLE_EQ(User().patrolReward.rewardItems[0].d, 10 * perMinute[0].d);
}

TEST_F(VelmoraManagerTest, TicketsAreToppedUpAtMidnightUtc) {
    const auto tickets = [] { return User().GetInvenItemCount("ticket_sweep_field"); };
    EXPECT_TRUE(VelmoraManager::UpdateDailyReward());
    EXPECT_EQ(tickets(), 2);

    // The daily gift fills up to 2 tickets and never takes away: 1 becomes 2, but 5 stays 5.
    for (const auto& [held, after] : {std::pair{1, 2}, {5, 5}}) {
        std::ranges::find(User().itemList, "ticket_sweep_field", &Packet_Item::strId)->count = held;
        now += 29 * kTicksPerMinute;
        EXPECT_FALSE(VelmoraManager::UpdateDailyReward());
        now += kTicksPerMinute;
        EXPECT_TRUE(VelmoraManager::UpdateDailyReward());
        EXPECT_EQ(tickets(), after);
        // From midnight this leads to 23:30 of the same day, so the next turn starts at the same
        // distance from midnight.
        now += kTicksPerDay - 30 * kTicksPerMinute;
    }
    // This goes back to before the first reward. A clock that was set back must not earn another
    // one.
    now -= 5 * kTicksPerDay;
    EXPECT_FALSE(VelmoraManager::UpdateDailyReward());
}

TEST_F(VelmoraManagerTest, ReportsEachPlayTimeMarkOnce) {
    // The log is removed first, so the result holds only the events of this call. Without new
    // events there is no file, which reads as empty.
    const auto eventsAfter = [&](int minutes) {
        std::filesystem::remove(dataFolder / "events.log");
        VelmoraManager::SavePlayTimeData(minutes * kTicksPerMinute);
        return ReadFile(dataFolder / "events.log").value_or("");
    };
    // An unreadable play time counts as zero. The stored 27 stands for the 270-minute mark as
    // already sent, so 299 minutes report 280 and 290.
    StoredSettings::SetString("PlayTime", "not a number");
    StoredSettings::SetInt("SendEventTime", 27);
    EXPECT_THAT(eventsAfter(299), AllOf(Not(HasSubstr("0270min")), HasSubstr("PlayTime_0280min"),
                                        HasSubstr("PlayTime_0290min"), Not(HasSubstr("PlayTime_max"))));
    // The times add up: 299 + 6 = 305 minutes, which passes 300, the first mark that also reports
    // the maximum.
    EXPECT_THAT(eventsAfter(6), AllOf(HasSubstr("PlayTime_0300min"), HasSubstr("PlayTime_max")));
    EXPECT_EQ(eventsAfter(1), "");
    // At 316 minutes the 310 mark has been passed, but beyond 300 only the maximum is reported.
    EXPECT_THAT(eventsAfter(10), AllOf(Not(HasSubstr("0310min")), HasSubstr("PlayTime_max")));
}

TEST_F(VelmoraManagerTest, RunsTheClocksOfTheGame) {
    const Handle<VelmoraManager> manager = SceneObject::Create("manager")->AddComponent<VelmoraManager>();
    EXPECT_EQ(Time::VerticalSyncCount(), 0);
    for (const auto& [frameRate, step] : {std::pair{30, 0.03333f}, {60, 0.01666f}}) {
        VelmoraManager::settings.tragetFrameRate = frameRate;
        VelmoraManager::settings.RefreshGraphicSettings();
        engine.RunFor(0.1f);
        EXPECT_EQ(manager->deltaTime, step);
        // With vertical sync off, this is the pace of the real loop's frames.
        EXPECT_EQ(Time::TargetFrameRate(), frameRate);
    }

    manager->SetTimeScale(1.7f);
    manager->StartBattleDialog();
    // A speed asked for during the dialog is ignored: time stays stopped, and the end of the
    // dialog brings back 1.7, not 3.
    manager->SetTimeScale(3);
    engine.RunFor(10.4f);
    EXPECT_EQ(Time::Scale(), 0);
    // Play time runs on while the game is stopped. About 10.6 s have passed since the manager was
    // made, and the stored value is 10 s in ticks of 100 nanoseconds.
    EXPECT_EQ(StoredSettings::GetString("PlayTime"), "100000000");
    manager->EndBattleDialog();
    engine.RunFrames();
    EXPECT_EQ(Time::Scale(), 1.7f);
}

} // namespace
} // namespace velmora
