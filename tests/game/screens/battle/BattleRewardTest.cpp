/*
 * Checks what a battle pays from its reward table, the gold picked up on the way and the waves it
 * started. The fixture builds a battle by hand with ten waves and three table rows; tests then
 * vary victory, battle type and wave count.
 */
#include "game/screens/battle/BattleReward.h"

#include "game/battle/Battle.h"
#include "game/battle/unit/UnitManager.h"
#include "support/game/TablesTest.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

class BattleRewardTest : public TablesTest {
protected:
    BattleRewardTest() {
        ReplaceTables({{"RewardData", R"([
            {"rewardId": "outField_0001", "resourceType": "gold", "count": 100},
            {"rewardId": "outField_0001", "resourceType": "gem", "count": 25},
            {"rewardId": "outField_0001", "resourceType": "equipment", "itemId": "t1_weapon_tanker", "count": 1}])"}});
        stage.strId = "outField_0001";
        stage.battleType = BattleType::arena;
        battle->battleInfo.stageData = &stage;
        // Gold picked up in the battle is added to the table's: a victory pays 100 + 57.5 = 157.5.
        battle->earnGold = 57.5f;
        battle->unitManager = std::make_unique<UnitManager>(*battle);
        for (StageWaveData& wave : waves) {
            battle->unitManager->waveDataList.push_back(&wave);
            wave.waveIndex = static_cast<int>(battle->unitManager->waveDataList.size());
        }
    }

    StageData stage;
    std::array<StageWaveData, 10> waves;
    std::shared_ptr<Battle> battle = std::make_shared<Battle>();
};

TEST_F(BattleRewardTest, VictoryPaysAllAndFitsTheFirstWeaponToTheFirstHero) {
    const RewardList won = BattleReward(*battle, true).rewardItems;
    ASSERT_EQ(won.size(), 3);
    EXPECT_EQ(won[0].d, 157.5);
    // Until the equipment tutorial is cleared, the table's tanker weapon is exchanged for one that
    // the first hero can wear.
    EXPECT_EQ(won[2].s, "t1_weapon_rangedAttacker");

    const TutorialData& tutorial = *Tables().tutorialData["1000020_equip_tutorial"];
    User().gameProgress.SetTutorialProgress(tutorial.category, tutorial.strId, TutorialProgressType::Cleared);
    EXPECT_EQ(BattleReward(*battle, true).rewardItems[2].s, "t1_weapon_tanker");
}

TEST_F(BattleRewardTest, ArenaDefeatPaysAShareWithoutWholePieces) {
    // With 4 of 10 waves started the share is 0.4, so 57.5 + 40 gold and 10 gems. With all ten
    // started a defeat still pays only 0.9: 57.5 + 90 gold, and 22.5 gems cut to 22. The single
    // weapon is dropped.
    for (const auto& [started, gold, gems] : {std::tuple{4, 97.5, 10}, {10, 147.5, 22}}) {
        battle->unitManager->waveCount = started;
        const RewardList share = BattleReward(*battle, false).rewardItems;
        ASSERT_EQ(share.size(), 2);
        EXPECT_NEAR(share[0].d, gold, 1e-4);
        EXPECT_EQ(share[1].i, gems);
    }
}

TEST_F(BattleRewardTest, DungeonDefeatPaysOnlyWhatWasPickedUp) {
    stage.battleType = BattleType::outField;
    // Nine waves would earn a large share in the arena, but here they add nothing to the 57.5.
    battle->unitManager->waveCount = 9;
    EXPECT_THAT(BattleReward(*battle, false).rewardItems,
                testing::ElementsAre(testing::Field(&GeneratedReward::d, 57.5)));
}

} // namespace
} // namespace velmora
