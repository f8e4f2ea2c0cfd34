/*
 * Checks how the player's record and the local settings are stored as JSON text and read back.
 * SaveUserData writes a record under a key made from its userSid, and LoadUserData reads that key,
 * mends what it can and falls back on the given default when the text cannot be used. Several
 * tests write raw text under those keys to stand for damaged or partial saves. The last tests work
 * out the render scale and the graphics preset from the device.
 */
#include "engine/core/Screen.h"
#include "engine/platform/StoredSettings.h"
#include "game/record/SaveData.h"
#include "game/utility/Format.h"
#include "support/game/TablesTest.h"

namespace velmora {
namespace {

using SaveTest = TablesTest;

TEST_F(SaveTest, ARecordSurvivesExactly) {
    Packet_User& user = User();
    // This is 2^53 + 1, which a double would round to 9007199254740992; the storage key would then
    // be wrong too.
    user.userSid = 9'007'199'254'740'993;
    user.nickname = "냥 \"cat\"";
    // Gives 0.30000000000000004, which comes back equal only if it is written with all 17 digits.
    user.gold = 0.1 + 0.2;
    user.lastGetEnergyTick = 638'000'000'000'000'001;
    user.gameProgress.SetTutorialProgress(TutorialCategory::equip, "1000020_equip_tutorial",
                                          TutorialProgressType::Cleared);
    user.patrolReward = Tables().rewardData.GetRewardPacket("stage_0009_idle");
    for (const char* id : {"outField_0001", "outField_0001", "coupon_NINELIVES"})
        UserData::MyUserData->AddReward(Tables().rewardData.GetRewardPacket(id));
    // The store starts empty, so sid 1 is a piece brought by the rewards above.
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
    // A blob without pieces still replaces the equipment objects, so the two pieces under key 4
    // are dropped in the second case.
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
                             R"({"equipmentManager":{"equipmentManagerData":"AQAAAAEAAAD///9/"}})"}) {
        StoredSettings::SetString("UserData_42", text);
        const ExpectedLog warning("Failed to load user data for 42: ");
        EXPECT_EQ(UserData::LoadUserData(42, {.gem = 7}).gem, 7) << text;
        EXPECT_EQ(StoredSettings::GetString("UserData_42_unreadable", "absent"), text);
    }
}

TEST_F(SaveTest, ABadTeamSeatIsMendedAndTheRestOfTheRecordKept) {
    // 036_lfo is no hero and 000_common no open one; of the heroes only 013_nepe is owned and may come off the bench.
    constexpr std::string_view heroes = R"("userUnitData":[{"strId":"036_leo","starType":0},{"strId":"022_neel",)"
                                        R"("starType":-1},{"strId":"013_nepe","starType":0}])";
    const auto seat = [](std::string_view id) { return fmt::format(R"({{"unitStrId":"{}"}})", id); };
    using Case = std::tuple<std::vector<std::string_view>, std::string_view, std::string_view>;
    // A substitute must be owned and have no seat anywhere in the team: in the first case 036_leo
    // sits further on, so 013_nepe comes in. With nobody left on the bench the seat is dropped. A
    // locked hero such as 022_neel keeps a seat it already has, but is not called up.
    for (const auto& [team, mended, warning] :
         {Case{{"036_lfo", "036_leo"}, "013_nepe 036_leo", R"("036_lfo" held no hero that a player can have; it now)"},
          {{"036_leo", "", "000_common"},
           "036_leo 013_nepe",
           R"("000_common" held no hero that a player can have; )"
           "the seat was dropped"},
          {{"036_leo", "013_nepe"}, "036_leo 013_nepe", ""},
          {{"013_nepe", "013_nepe", "022_neel"},
           "013_nepe 036_leo 022_neel",
           R"("013_nepe" held a hero who has an earlier seat; it now holds "036_leo")"},
          {{"013_nepe", "036_leo", "013_nepe"}, "013_nepe 036_leo", "earlier seat; the seat was dropped"}}) {
        StoredSettings::SetString("UserData_42", fmt::format(R"({{"gold":77,"userTeam":[{}],{}}})",
                                                             Join(",", team | std::views::transform(seat)), heroes));
        std::optional<ExpectedLog> mending;
        if (!warning.empty())
            mending.emplace(std::string(warning));
        int warnings = 0;
        // Counts warnings separately so that the valid team is shown to cause none. The sink
        // refers to a local of this pass and has to be removed before the pass ends.
        const int sink =
            Log::AddSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
        const Packet_User loaded = UserData::LoadUserData(42, {});
        Log::RemoveSink(sink);
        EXPECT_EQ(warnings > 0, !warning.empty()) << mended;
        EXPECT_EQ(Join(" ", loaded.userTeam | std::views::transform(&Packet_TeamSlot::unitStrId)), mended);
        EXPECT_EQ(loaded.gold, 77) << mended;
        EXPECT_FALSE(StoredSettings::Has("UserData_42_unreadable")) << mended;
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
    // Removes the unknown piece, which could make the saves below fail for a reason other than the
    // deletion.
    User().equipmentManager.Clear();
    holder.DeleteUserData();
    holder.AddReward({});
    UserData::SaveUserData(holder.user);
    EXPECT_FALSE(StoredSettings::Has("UserData_-1"));
}

TEST_F(SaveTest, RewindingMovesAllTimersOrNone) {
    // Thirty minutes are 18,000,000,000 ticks of 100 ns, so 20,000,000,000 can go back to
    // 2,000,000,000. The daily timer is not raised yet and makes the first call throw; had that
    // call moved the other two, the second could not end at 2,000,000,000.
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
    // Volumes stop at 0, so -3 is stored as 0.0.
    settings.SetVolume(SoundType::UI, -3);
    SaveData::SaveLocalSetting(settings);
    EXPECT_THAT(StoredSettings::GetString("localsetting"),
                testing::AllOf(testing::HasSubstr(R"("UI":0.0)"), testing::HasSubstr(R"("battleSpeed_other":0)")));

    StoredSettings::SetString("localsetting", "{oops");
    const ExpectedLog warning("Failed to load the local settings");
    EXPECT_EQ(SaveData::LoadLocalSetting().graphicSettingType, LocalSettings::DetectDeviceSpec());
}

TEST(LocalSettingsTest, TheRenderScaleBringsAFineScreenDownToThePresetAndNeverAboveFullSize) {
    using enum TargetDPIType;
    const float monitorDpi = Screen::dpi;
    // The scale is the preset's target over the screen's dpi, capped at 1: 320 / 480 for High, 200
    // / 400 for Low, and full size at 300 and 96.
    for (const auto& [dpi, preset, scale] :
         {std::tuple{480.f, High, 320 / 480.f}, {300.f, High, 1.f}, {400.f, Low, 0.5f}, {96.f, Low, 1.f}}) {
        Screen::dpi = dpi;
        EXPECT_FLOAT_EQ(LocalSettings::GetCurrentDownSamplingRation(preset), scale) << dpi;
    }
    // The dpi is global and must go back for later tests; EXPECT lets a failed case still get
    // here.
    Screen::dpi = monitorDpi;
}

TEST(LocalSettingsTest, ThePresetFollowsMemoryAndScreen) {
    using enum GraphicSettingType;
    // The weaker of memory and screen side decides: 4096 with 3000 stays Low, 8000 with 1279 is
    // Low as well, and 12288 misses Best by one pixel at 2559.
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
