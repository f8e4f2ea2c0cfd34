/*
 * Turns elapsed time into play-time reports, energy, patrol rewards and daily tickets. The play
 * time is kept in the stored settings, while the other timers keep a tick in the user record up to
 * which they are settled. They compare it with the UTC clock, give whole units and return true
 * when the record changed, so that the caller can save it. Before a user record exists they do
 * nothing.
 */
#include "engine/core/Clock.h"
#include "engine/platform/StoredSettings.h"
#include "game/data/DM.h"
#include "game/data/GameConfigData.h"
#include "game/data/RewardTables.h"
#include "game/record/UserData.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsNames.h"
#include "game/services/VelmoraManager.h"
#include "game/utility/DateTime.h"
#include "game/utility/Format.h"

namespace velmora {
namespace {

constexpr char kPlayTimeKey[] = "PlayTime";
constexpr char kReportedMarksKey[] = "SendEventTime";
constexpr int kMinutesPerMark = 10;
constexpr int kLastNamedMark = 30;
constexpr int kSweepTicketsPerDay = 2;

double MinutesSince(int64_t tick) {
    return TimeSpan{Clock::UtcTicks() - std::max<int64_t>(tick, 0)}.TotalMinutes();
}

/// A timer that has nothing to give keeps up with the clock, so that it counts from about now once it has.
bool CatchUp(int64_t& tick, int afterSeconds) {
    const int64_t now = Clock::UtcTicks();
    // The wait limits how often an idle timer reports a change, since each report leads to a save.
    // With 60 seconds, a tick 59 seconds old stays and one 60 seconds old moves to now.
    if (tick > now - afterSeconds * kTicksPerSecond)
        return false;
    tick = now;
    return true;
}

} // namespace

void VelmoraManager::SavePlayTimeData(int64_t sessionDuration) {
    const int64_t stored = TryParse<int64_t>(StoredSettings::GetString(kPlayTimeKey, "0")).value_or(0);
    // Text that is no number counts as 0, and the clamp leaves room for the addition, so the sum
    // cannot overflow.
    const int64_t total = Clamp<int64_t>(stored, 0, INT64_MAX - sessionDuration) + sessionDuration;
    const int sent = Clamp(StoredSettings::GetInt(kReportedMarksKey), 0, INT32_MAX - 1);
    const int minutes = TruncateToInt(static_cast<double>(total / kTicksPerMinute));
    const int marks = minutes / kMinutesPerMark;
    Log::Info("TotalMinutes: {}", minutes);

    const EventParam playTime(FAParameters::PlayTime, minutes);
    // Catches up on each mark passed since the last call. With 2 marks sent and 47 minutes played,
    // marks is 4, so the events for 30 and 40 minutes go out, both carrying 47 as their value.
    // Named events end at mark 30, which is 300 minutes.
    for (int mark = sent + 1; mark <= std::min(marks, kLastNamedMark); ++mark)
        AnalyticsManager::LogEvent(fmt::format("PlayTime_{:04}min", mark * kMinutesPerMark), playTime);
    if (sent != marks) {
        if (marks >= kLastNamedMark)
            AnalyticsManager::LogEvent("PlayTime_max", playTime);
        AnalyticsManager::SetUserProperty("user_play_time", std::to_string(minutes));
    }

    StoredSettings::SetString(kPlayTimeKey, std::to_string(total));
    // Storing the marks reached keeps the next call from reporting them again.
    StoredSettings::SetInt(kReportedMarksKey, marks);
    StoredSettings::Flush();
}

bool VelmoraManager::UpdateUserEnergy() {
    constexpr int kIdleSeconds = 60;
    if (!UserData::MyUserData)
        return false;
    Packet_User& user = UserData::MyUserData->user;
    if (user.lastGetEnergyTick == 0 || user.energy >= user.maxEnergy)
        return CatchUp(user.lastGetEnergyTick, kIdleSeconds);

    const float minutesPerPoint = GameConfigData::Instance().energyAddMinutes;
    const double due = MinutesSince(user.lastGetEnergyTick) / minutesPerPoint;
    // The cap is applied before truncating, so a very long absence still yields a number no larger
    // than the missing energy.
    const int points = TruncateToInt(std::min(due, static_cast<double>(user.maxEnergy) - user.energy));
    if (points < 1)
        return false;
    user.energy += points;
    // Moves on only by the time paid for, so the remainder counts towards the next point. At 5
    // minutes a point, 12 minutes with 3 points missing give 2 points and leave 2 minutes running.
    user.lastGetEnergyTick += std::llround(double{minutesPerPoint * static_cast<float>(points)} * kTicksPerMinute);
    return true;
}

bool VelmoraManager::UpdateUserPatrolReward() {
    constexpr int kIdleSeconds = 59;
    if (!UserData::MyUserData)
        return false;
    Packet_User& user = UserData::MyUserData->user;
    int64_t& tick = user.lastGetPatrolRewardTick;
    // Room is in minutes: with a limit of 8 hours and 470 minutes saved, 10 are left.
    const int room = GameConfigData::Instance().maxPatrolHours * 60 - std::max(user.savedPatrolRewradMinute, 0);
    if (tick == 0 || room <= 0)
        return CatchUp(tick, kIdleSeconds);
    // Nothing can be due yet, which spares nearly every frame the look-up below.
    if (tick > Clock::UtcTicks() - kIdleSeconds * kTicksPerSecond)
        return false;

    const RewardList rewards =
        DM::Instance->rewardData.GetRewardList(fmt::format("stage_{:04}_idle", user.gameProgress.towerProgress));
    if (rewards.empty())
        return CatchUp(tick, kIdleSeconds);
    const int minutes = std::min(TruncateToInt(MinutesSince(tick)), room);
    for (int i = 0; i < minutes; ++i)
        user.patrolReward.Add(rewards, true);
    // Only whole minutes are settled: after 3.5 minutes the rewards are added three times and 30
    // seconds stay on the timer.
    tick += minutes * kTicksPerMinute;
    user.savedPatrolRewradMinute += minutes;
    return minutes > 0;
}

bool VelmoraManager::UpdateDailyReward() {
    if (!UserData::MyUserData)
        return false;
    int64_t& tick = UserData::MyUserData->user.lastGetDailyRewardTick;
    const int64_t today = Clock::UtcTicks() / kTicksPerDay;
    // Counts UTC midnights passed, not spans of 24 hours, so 23:50 to 00:10 is one day. A clock
    // set back gives zero or less and changes nothing.
    const auto days = static_cast<int>(today - tick / kTicksPerDay);
    if (days < 1)
        return false;
    // The day is marked first, because the refill saves the record.
    tick = today * kTicksPerDay;
    SetInvenItemToMax("ticket_sweep_field", kSweepTicketsPerDay, kSweepTicketsPerDay, days);
    return true;
}

void VelmoraManager::SetInvenItemToMax(const std::string& itemName, int maxCount, int addCount, int passedDay) {
    UserData& player = *UserData::MyUserData;
    // A player above the maximum keeps the surplus, as room never falls below 0. With a maximum of
    // 2, 2 a day, 3 days passed and 1 held, 6 are due but 1 is given.
    const int64_t room = std::max<int64_t>(int64_t{maxCount} - player.user.GetInvenItemCount(itemName), 0);
    const auto amount = static_cast<int>(std::min(int64_t{addCount} * passedDay, room));
    Packet_Reward reward;
    reward.rewardItems.push_back({.resourceType = ResourceType::invenItem, .s = itemName, .i = amount});
    player.AddReward(reward);
}

} // namespace velmora
