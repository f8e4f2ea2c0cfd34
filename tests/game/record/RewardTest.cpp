/*
 * Checks how rewards are bundled, opened, received and paid for. A Packet_Reward turns raw rewards
 * into the entries the player gets, Receive books them on the user, and UseResource and the
 * UserData calls take a price first and grant nothing if it cannot be met. The helpers build both
 * rewards and prices, as the two share one type.
 */
#include "support/game/TablesTest.h"

namespace velmora {
namespace {

using RewardTest = TablesTest;

GeneratedReward Hero(std::string id, int count = 1) {
    return {.resourceType = ResourceType::unit, .s = id, .i = count};
}
GeneratedReward Stones(std::string id, int count) {
    return {.resourceType = ResourceType::soulStone, .s = SoulStoneId(id), .i = count};
}
GeneratedReward Gold(double amount) {
    return {.resourceType = ResourceType::gold, .d = amount};
}

TEST_F(RewardTest, ABundleMergesAndTurnsDuplicateHeroesIntoSoulStones) {
    EXPECT_EQ(Packet_Reward().Add({Gold(1), Gold(2)}, true).rewardItems, RewardList{Gold(3)});
    EXPECT_EQ(Packet_Reward().Add({Gold(1), Gold(2)}, false).rewardItems.size(), 2u);

    Packet_Reward bundle;
    // The count of 5 does not multiply the stones: each repeated or already owned hero gives 20.
    bundle.Add({Hero("036_leo"), Hero("036_leo", 5), Hero("013_nepe")}, false);
    EXPECT_EQ(bundle.rewardItems, (RewardList{Hero("036_leo"), Stones("036_leo", 20), Stones("013_nepe", 20)}));
    // An epic duplicate is still revealed, and a common one is not.
    ASSERT_EQ(bundle.showUnits.size(), 2u);
    EXPECT_TRUE(bundle.showUnits[0].isNew);
    EXPECT_FALSE(bundle.showUnits[1].isNew);
}

TEST_F(RewardTest, ABoxOpensIntoItsDrawsAndSkipsUnknownGroups) {
    ReplaceTables(
        {{"RandomBoxItemData", R"([{"randomBoxId":"b","groupId":"g"},{"randomBoxId":"broken","groupId":"gone"}])"},
         {"RandomBoxGroupData", R"([{"groupId":"g","resourceType":"unit","itemId":"036_leo"}])"}});
    const GeneratedReward box{.resourceType = ResourceType::randomBox, .s = "b", .i = 3};
    // Three draws from a group of one hero give the same hero each time; though merging is on, the
    // two duplicates stay apart as 20 and 20.
    EXPECT_EQ(Packet_Reward().Add(box, true).rewardItems,
              (RewardList{Hero("036_leo"), Stones("036_leo", 20), Stones("036_leo", 20)}));
    EXPECT_TRUE(Tables().randomBoxItemData.MakeRewardPacket("broken", 3).rewardItems.empty());
}

TEST_F(RewardTest, ReceivingAHeroDependsOnWhatIsOwned) {
    Packet_User& user = User();
    user.userUnitData.push_back(std::make_shared<Packet_Unit>("038_greg", 4, StarType::none));
    // A hero not yet open uses up one of the count and the rest become stones, so 1 leaves 0 and 3
    // leave 2. The hero already owned gives 20 for a count of 3.
    for (const GeneratedReward& hero : {Hero("036_leo"), Hero("038_greg", 3), Hero("013_nepe", 3)})
        user.Receive(hero);

    EXPECT_EQ(user.FindUnit("036_leo")->level, 1);
    EXPECT_EQ(user.FindUnit("038_greg")->starType, StarType::s0);
    std::vector<int> stacks;
    for (const Packet_Item& item : user.itemList)
        stacks.push_back(item.count);
    EXPECT_THAT(stacks, testing::ElementsAre(0, 2, 20));
}

TEST_F(RewardTest, APriceIsPaidWholeOrNotAtAll) {
    Packet_User& user = User();
    user.gold = 99;
    user.Receive(Stones("013_nepe", 6));
    // The stones come first and are affordable, so taking them before checking the gold would show
    // in the count of 6 below.
    EXPECT_FALSE(user.UseResource({Stones("013_nepe", 5), Gold(100)}));
    UserData::MyUserData->OnStarUp("013_nepe", 1, {Stones("013_nepe", 7)});
    // Equipment cannot be a price and throws, again before the one stone ahead of it is taken.
    EXPECT_ANY_THROW(user.UseResource({Stones("013_nepe", 1), {.resourceType = ResourceType::equipment}}));
    EXPECT_EQ(user.GetInvenItemCount("soulStone_013_nepe"), 6);
    EXPECT_EQ(user.FindUnit("013_nepe")->starType, StarType::s0);

    UserData::MyUserData->OnUnitLevelUp("013_nepe", 2, {Stones("013_nepe", 5), Gold(99)});
    EXPECT_EQ(user.FindUnit("013_nepe")->level, 3);
    EXPECT_EQ(user.gold, 0);
    EXPECT_EQ(user.FindUnit("013_nepe")->GetSoulStoneCount(user), 1);
    EXPECT_ANY_THROW(user.IsHaveResource(Hero("013_nepe")));
}

TEST_F(RewardTest, CountersHoldTheirKindsAndDoNotWrap) {
    ReplaceTables(
        {{"ResourceTypeData",
          R"([{"resourceType":"gem","userAssetType":"none"},{"resourceType":"gold","userAssetType":"mileage"}])"}});
    Packet_User& user = User();
    user.gem = 5;
    user.Receive({.resourceType = ResourceType::gem, .i = INT32_MAX});
    EXPECT_EQ(user.gem, INT32_MAX);

    const double gold = user.gold;
    // The table sends gold to another asset here, so the amount lands there and gold itself stays.
    user.Receive({.resourceType = ResourceType::gold, .i = 4, .d = 4});
    EXPECT_EQ(user.asset.assets[21], 4);
    EXPECT_EQ(user.gold, gold);
}

TEST_F(RewardTest, APaidRewardIsCreditedEvenWithoutItsWindow) {
    int closed = 0;
    UserData::MyUserData->GiveRewardWithUI(RewardList{Hero("036_leo")}, {Gold(User().gold + 1)}, [&] { ++closed; });
    EXPECT_FALSE(User().FindUnit("036_leo"));
    UserData::MyUserData->GiveRewardWithUI(RewardList{Hero("036_leo")}, {Gold(User().gold)}, [&] { ++closed; });
    EXPECT_TRUE(User().FindUnit("036_leo"));
    EXPECT_EQ(User().gold, 0);
    // One call in total: the refused payment does not run the callback.
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace velmora
