#pragma once

#include <functional>

#include "game/record/Packet_User.h"
#include "game/utility/DeviceLanguage.h"

namespace velmora {

/// Holds the current player's record, changes it by the game's rules and keeps it on the device, which has the only
/// copy. Code that changes `user` directly calls `SaveUserData` afterwards.
class UserData : public Handled {
public:
    ENGINE_NESTED_ENUM(Region, Asia_NorthEast, Asia_SouthEast, EU, US_East, US_West, America_South);

    /// Unset until the login has made a record current.
    static inline Handle<UserData> MyUserData;

    static void SetMyData(Packet_User user);
    /// The stored record of the account. Without one, or with one that cannot be read, `defaultUserData`; the
    /// unreadable text is first put aside under a key of its own.
    static Packet_User LoadUserData(int64_t userSid, Packet_User defaultUserData);
    /// The stored settings that hold an account's record, and the text of one that could not be read.
    static std::string RecordKey(int64_t userSid);
    static std::string UnreadableRecordKey(int64_t userSid) { return RecordKey(userSid) + "_unreadable"; }
    static void InitWithOfflineConfigData();
    static void ResetDataForTest();
    void ResetData();

    /// Stores the record and refreshes the top bar. Does nothing once the record has been deleted.
    void SaveUserData();
    static void SaveUserData(Packet_User& user);
    void DeleteUserData();

    /// Pays all of the cost or nothing, and does not save.
    bool UseResource(const RewardList& cost) { return user.UseResource(cost); }
    /// Both do nothing when the cost cannot be paid.
    void OnUnitLevelUp(std::string_view unitId, int count, const RewardList& cost);
    void OnStarUp(std::string_view unitId, int count, const RewardList& cost);
    void AddReward(const Packet_Reward& reward);
    /// Pays the cost and opens the reward window, which credits the reward. Does nothing when it cannot be paid.
    void GiveRewardWithUI(const Packet_Reward& reward, const RewardList& costList = {},
                          std::function<void()> onClose = {});
    void GiveRewardWithUI(const RewardList& reward, const RewardList& costList = {},
                          std::function<void()> onClose = {});
    /// Moves the energy, patrol and daily timers back, so that they fire.
    void RewindTime(int minute);

    std::string GetHavingResourceByType(ResourceType resourceType) const;
    static int GetMaxRewardTimeSec();
    static int64_t GetMaxRewardTimeTick();
    /// Nothing produces resources by the second.
    double GetEarningResourcePerSec(ResourceType, double /*second*/) const { return 0; }
    static bool CheckName(const std::vector<std::string>& idList, std::string_view id);
    static DeviceLanguage GetLanguage();
    static Region GetRegion() { return Region::Asia_NorthEast; }

    Packet_User user;

private:
    void GrowHero(std::string_view unitId, void (Packet_Unit::*grow)(int), int count, const RewardList& cost);

    bool deleted_ = false;
};

} // namespace velmora
