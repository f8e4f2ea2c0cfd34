/*
 * Makes one player record current, loads and stores it as JSON under a key for each account, and
 * applies growth, payments and rewards to it. Changes are made on the `Packet_User` in memory and
 * then written as a whole by `SaveUserData`. `SetMyData` has to run before code that reads
 * `MyUserData`. Deleting the record sets a flag on its holder that stops later saves, so a window
 * that is still open cannot bring the entry back.
 */
#include "game/record/UserData.h"

#include "engine/platform/StoredSettings.h"
#include "game/data/GameConfigData.h"
#include "game/data/Locale.h"
#include "game/record/GameConfigOfflineUserData.h"
#include "game/record/RecordLinks.h"
#include "game/utility/Format.h"

#include <deque>

namespace velmora {

std::string UserData::RecordKey(int64_t userSid) {
    return Format("UserData_{0}", userSid);
}

void UserData::SetMyData(Packet_User user) {
    // A window may still be reading the record that it replaces, so holders are retired and never freed.
    static std::deque<UserData> holders;
    // A deque does not move its elements when it grows at the end, so references to earlier
    // holders and their `user` stay valid. A vector would relocate them.
    MyUserData = &holders.emplace_back();
    MyUserData->user = std::move(user);
    RecordLinks::RefreshPostProcessing();
}

Packet_User UserData::LoadUserData(int64_t userSid, Packet_User defaultUserData) {
    const std::string key = RecordKey(userSid);
    if (!StoredSettings::Has(key))
        return defaultUserData;
    const std::string text = StoredSettings::GetString(key);
    try {
        Packet_User user = Packet_User::Parse(text);
        // `Unpack` throws for damaged equipment, so it stays inside the `try`: such a record is
        // put aside just like one that does not parse.
        user.Unpack();
        return user;
    } catch (const std::exception& error) {
        // The next save overwrites the entry, which is the player's only copy.
        StoredSettings::SetString(UnreadableRecordKey(userSid), text);
        StoredSettings::Flush();
        Log::Warning("Failed to load user data for {}: {}", userSid, error.what());
        return defaultUserData;
    }
}

void UserData::InitWithOfflineConfigData() {
    SetMyData(GameConfigOfflineUserData::Load().userData);
}

void UserData::ResetDataForTest() {
    // Installing a fresh holder first leaves the previous record untouched and clears the effect
    // of an earlier deletion, since `deleted_` belongs to the holder.
    SetMyData({});
    MyUserData->ResetData();
}

void UserData::ResetData() {
    user = {};
    user.nickname = "리셋함";
}

void UserData::SaveUserData() {
    // Checked here as well as in the static overload, so that the top bar is not refreshed for a
    // deleted record either.
    if (deleted_)
        return;
    SaveUserData(user);
    RecordLinks::RefreshTopBar();
}

void UserData::SaveUserData(Packet_User& user) {
    // The record is compared by address: only the one inside the deleted holder is refused.
    // Another record, such as one that is not current yet, is still written.
    if (MyUserData && MyUserData->deleted_ && &MyUserData->user == &user)
        return;
    // Has to come before `ToJsonText`, which writes the manager's fields as they stand. It is also
    // why the record is not taken as const.
    user.equipmentManager.Serialize();
    StoredSettings::SetString(RecordKey(user.userSid), user.ToJsonText());
    StoredSettings::Flush();
}

void UserData::DeleteUserData() {
    // The flag is set before the entry is removed, so no save that follows can write it again.
    deleted_ = true;
    StoredSettings::Delete(RecordKey(user.userSid));
    StoredSettings::Flush();
}

void UserData::OnUnitLevelUp(std::string_view unitId, int count, const RewardList& cost) {
    GrowHero(unitId, &Packet_Unit::LevelUp, count, cost);
}

void UserData::OnStarUp(std::string_view unitId, int count, const RewardList& cost) {
    GrowHero(unitId, &Packet_Unit::StarUp, count, cost);
}

// The member pointer lets levels and stars share one path. The cost is paid first, and when that
// fails the hero is not touched and nothing is saved.
void UserData::GrowHero(std::string_view unitId, void (Packet_Unit::*grow)(int), int count, const RewardList& cost) {
    if (!UseResource(cost))
        return;
    if (const PacketUnitPtr hero = user.FindUnit(unitId))
        std::invoke(grow, hero, count);
    SaveUserData();
}

void UserData::AddReward(const Packet_Reward& reward) {
    for (const GeneratedReward& entry : reward.rewardItems)
        user.Receive(entry);
    SaveUserData();
}

void UserData::GiveRewardWithUI(const Packet_Reward& reward, const RewardList& costList,
                                std::function<void()> onClose) {
    // The order of the two calls matters: a failed payment ends here before a window is opened.
    // Once `ShowReward` returns true the window does the crediting, so adding the reward here too
    // would give it twice.
    if (!UseResource(costList) || RecordLinks::ShowReward(reward, onClose))
        return;
    // What has been paid for is credited even when there is no window to show it in.
    AddReward(reward);
    if (onClose)
        onClose();
}

void UserData::GiveRewardWithUI(const RewardList& reward, const RewardList& costList, std::function<void()> onClose) {
    GiveRewardWithUI(Packet_Reward().Add(reward, false), costList, std::move(onClose));
}

void UserData::RewindTime(int minute) {
    // All three new values are computed into the tuple before `tie` assigns the first of them.
    const auto rewound = [minute](int64_t tick) { return (DateTime(tick) - TimeSpan::FromMinutes(minute)).Ticks(); };
    // A timer that cannot be moved throws before any is changed.
    std::tie(user.lastGetEnergyTick, user.lastGetPatrolRewardTick, user.lastGetDailyRewardTick) = std::tuple(
        rewound(user.lastGetEnergyTick), rewound(user.lastGetPatrolRewardTick), rewound(user.lastGetDailyRewardTick));
    SaveUserData();
}

std::string UserData::GetHavingResourceByType(ResourceType resourceType) const {
    // The counter's index is the distance from `battleCoin`, which itself is 0 and the next kind
    // 1. The kinds up to `adSkipTicket` must therefore stay contiguous and in the order of
    // `UserAssetType`.
    if (resourceType >= ResourceType::battleCoin && resourceType <= ResourceType::adSkipTicket)
        return ToText(user.asset.assets.at(ToInt(resourceType) - ToInt(ResourceType::battleCoin)), "N0");
    switch (resourceType) {
    case ResourceType::userExp: return ToText(user.userExp, "N0");
    case ResourceType::gem: return ToText(user.gem, "N0");
    case ResourceType::gold: return ToText(user.gold, "N0");
    case ResourceType::energy: return ToText(user.energy, "N0");
    // Other kinds give an empty text, not "0".
    default: return "";
    }
}

int UserData::GetMaxRewardTimeSec() {
    return GameConfigData::IdleRewardMaxSec;
}

int64_t UserData::GetMaxRewardTimeTick() {
    return GameConfigData::IdleRewardMaxHour * kTicksPerHour;
}

bool UserData::CheckName(const std::vector<std::string>& idList, std::string_view id) {
    return std::ranges::find(idList, id) != idList.end();
}

DeviceLanguage UserData::GetLanguage() {
    return Locale::GetSystemLanguage();
}

} // namespace velmora
