#include "engine/platform/StoredSettings.h"
#include "game/record/SaveData.h"
#include "support/game/TablesTest.h"

namespace velmora {
namespace {

using SaveTest = TablesTest;

TEST_F(SaveTest, ARecordSurvivesExactly) {
    Packet_User& user = User();
    user.userSid = 9'007'199'254'740'993;
    user.nickname = "냥 \"cat\"";
    user.gold = 0.1 + 0.2;
    user.lastGetEnergyTick = 638'000'000'000'000'001;
    user.gameProgress.SetTutorialProgress(TutorialCategory::equip, "1000020_equip_tutorial",
                                          TutorialProgressType::Cleared);
    user.patrolReward = Tables().rewardData.GetRewardPacket("stage_0009_idle");
    for (const char* id : {"outField_0001", "outField_0001", "coupon_NINELIVES"})
        UserData::MyUserData->AddReward(Tables().rewardData.GetRewardPacket(id));
    user.equipmentManager.Equip(1, "013_nepe")->exp = 12.25;
    UserData::MyUserData->SaveUserData();

    const std::string stored = StoredSettings::GetString("UserData_9007199254740993");
    EXPECT_THAT(stored,
                testing::HasSubstr(R"("tutorialProgress":{"equip":{"id":"1000020_equip_tutorial","progressType":3,)"));
    const Packet_User loaded = UserData::LoadUserData(user.userSid, {});
    EXPECT_EQ(loaded.ToJsonText(), stored);
    EXPECT_EQ(loaded.lastGetEnergyTick, user.lastGetEnergyTick);
    EXPECT_EQ(loaded.gold, user.gold);
    EXPECT_EQ(loaded.equipmentManager.GetEquippedItem(EquipType::weapon, "013_nepe")->exp, 12.25);
    EXPECT_THAT(
        Packet_User().ToJsonText(),
        testing::StartsWith(R"({"userSid":-1,"state":"y","nickname":null,"thumbnail":0,"thumbnail2":{"frameNo":-1},)"));
}

TEST_F(SaveTest, TheBlobWinsOverTheEquipmentObjectsUnlessItIsEmpty) {
    for (const auto& [blob, count] : {std::pair{"", 2}, {"AQAAAAAAAAAAAAAA", 0}}) {
        StoredSettings::SetString(
            "UserData_1",
            fmt::format(
                R"({{"equipmentManager":{{"equipmentManagerData":"{}","equipments":{{"equipmentDic":{{"4":{{"count":2}}}}}}}}}})",
                blob));
        EXPECT_EQ(UserData::LoadUserData(1, {}).equipmentManager.GetEquipItemCount(), count);
    }
}

TEST_F(SaveTest, AnUnreadableRecordIsPutAsideBeforeTheDefaultTakesOver) {
    for (const char* text : {"{\"gold\":", "null", "", R"({"userUnitData":[null]})",
                             R"({"equipmentManager":{"equipmentManagerData":"?"}})",
                             R"({"equipmentManager":{"equipmentManagerData":"AQAAAAEAAAD///9/"}})",
                             R"({"userTeam":[{"unitStrId":"036_leo"},{"unitStrId":"036_lfo"}]})",
                             R"({"userTeam":[{"unitStrId":"000_common"}]})"}) {
        StoredSettings::SetString("UserData_42", text);
        const ExpectedLog warning("Failed to load user data for 42: ");
        EXPECT_EQ(UserData::LoadUserData(42, {.gem = 7}).gem, 7) << text;
        EXPECT_EQ(StoredSettings::GetString("UserData_42_unreadable", "absent"), text);
    }
}

TEST_F(SaveTest, AFailedSaveKeepsTheLastGoodOneAndADeletedRecordStaysDeleted) {
    UserData& holder = *UserData::MyUserData;
    holder.SaveUserData();
    const std::string good = StoredSettings::GetString("UserData_-1");
    {
        const ExpectedLog miss("couldn't find key");
        User().equipmentManager.Add("no_such_piece");
        EXPECT_ANY_THROW(holder.SaveUserData());
        EXPECT_EQ(StoredSettings::GetString("UserData_-1"), good);
    }
    User().equipmentManager.Clear();
    holder.DeleteUserData();
    holder.AddReward({});
    UserData::SaveUserData(holder.user);
    EXPECT_FALSE(StoredSettings::Has("UserData_-1"));
}

TEST_F(SaveTest, RewindingMovesAllTimersOrNone) {
    User().lastGetEnergyTick = User().lastGetPatrolRewardTick = 20'000'000'000;
    EXPECT_ANY_THROW(UserData::MyUserData->RewindTime(30));
    User().lastGetDailyRewardTick = 20'000'000'000;
    UserData::MyUserData->RewindTime(30);
    EXPECT_EQ(User().lastGetEnergyTick, 2'000'000'000);
}

TEST_F(SaveTest, LocalSettingsFillTheirGapsAndSurviveDamage) {
    StoredSettings::SetString("localsetting", R"({"soundVolumeDic":{"BGM":0.25},"battleSpeed_other":1})");
    LocalSettings settings = SaveData::LoadLocalSetting();
    EXPECT_EQ(settings.soundVolumeDic.at(SoundType::BGM), 0.25f);
    EXPECT_EQ(settings.soundVolumeDic.at(SoundType::Voice), 1);
    settings.SetNextGameSpeedType();
    settings.SetVolume(SoundType::UI, -3);
    SaveData::SaveLocalSetting(settings);
    EXPECT_THAT(StoredSettings::GetString("localsetting"),
                testing::AllOf(testing::HasSubstr(R"("UI":0.0)"), testing::HasSubstr(R"("battleSpeed_other":0)")));

    StoredSettings::SetString("localsetting", "{oops");
    const ExpectedLog warning("Failed to load the local settings");
    EXPECT_EQ(SaveData::LoadLocalSetting().graphicSettingType, LocalSettings::DetectDeviceSpec());
}

TEST(LocalSettingsTest, ThePresetFollowsMemoryAndScreen) {
    using enum GraphicSettingType;
    for (const auto& [memory, side, preset] : {std::tuple{4096, 3000, Low},
                                               {8000, 1279, Low},
                                               {6144, 2400, Medium},
                                               {8000, 1919, Medium},
                                               {8192, 3200, High},
                                               {12288, 2559, High},
                                               {12288, 2560, Best}})
        EXPECT_EQ(LocalSettings::DetectDeviceSpec(memory, side), preset) << memory << " " << side;
}

} // namespace
} // namespace velmora
