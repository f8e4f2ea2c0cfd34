/*
 * Checks how a player's progress moves forward through stages and tutorials, on small replacement
 * tables. Stage results feed the tower and field counters that the milestone conditions read.
 * Tutorials keep one position per category, from which the state of the others in that category
 * follows.
 */
#include "support/game/TablesTest.h"

namespace velmora {
namespace {

using ProgressTest = TablesTest;

TEST_F(ProgressTest, StagesAdvanceTheTowerAndOpenMilestones) {
    ReplaceTables(
        {{"StageData",
          R"([{"strId":"a","stageType":"tower"},{"strId":"b","stageType":"tower"},{"strId":"d","stageType":"outField"}])"},
         {"StageWaveData",
          R"([{"stageId":"a","waveIndex":1},{"stageId":"a","waveIndex":2},{"stageId":"a","waveIndex":3}])"}});
    const StageData& floor = *Tables().stageData["a"];
    const ClearRewardConditionData secondWave{.stageStrId = "a", .waveNo = "2"},
        cleared{.stageStrId = "a", .waveNo = "clear"};
    Packet_GameProgress progress;

    progress.OnStageEnd(false, floor, 1);
    EXPECT_FALSE(secondWave.IsCanGetClearReward(progress));
    // With three waves a lost run counts two at most, so 9 becomes 2, and the later 0 does not
    // lower it.
    progress.OnStageEnd(false, floor, 9);
    progress.OnStageEnd(false, floor, 0);
    EXPECT_EQ(progress.towerWaveProgress, 2);
    EXPECT_TRUE(secondWave.IsCanGetClearReward(progress));
    EXPECT_FALSE(cleared.IsCanGetClearReward(progress));

    progress.OnStageEnd(true, floor, 3);
    EXPECT_EQ(progress.towerWaveProgress, 0);
    EXPECT_TRUE(cleared.IsCanGetClearReward(progress));
    // Repeats count once: a and b bring the tower to 2, and d brings the field to 1.
    for (const char* id : {"b", "b", "d", "d"})
        progress.OnStageEnd(true, *Tables().stageData[id], 0);
    EXPECT_EQ(progress.towerProgress, 2);
    EXPECT_EQ(progress.fieldProgress, 1);
}

TEST_F(ProgressTest, TutorialsChainByCategoryAndTrackTheirStep) {
    ReplaceTables({{"TutorialData", R"([{"id":5,"strId":"A","category":"equip","rewardKey":"r"},{"id":6,"strId":"M"},
                                        {"id":7,"strId":"B","category":"equip"},{"id":8,"strId":"C","category":"equip"}])"}});
    EXPECT_EQ(Tables().tutorialData[5]->nextId, "B");
    // The last tutorial of equip leads on to M, whose row names no category and so belongs to
    // main.
    EXPECT_EQ(Tables().tutorialData["C"]->nextId, "M");

    using enum TutorialProgressType;
    Packet_GameProgress progress;
    EXPECT_EQ(progress.GetTutorialProgressType("A"), Ready);
    // Storing B implies the rest: A comes before it and reads as Rewarded, C comes after it and is
    // NotReady.
    progress.SetTutorialProgress(TutorialCategory::equip, "B", Started);
    EXPECT_EQ(progress.GetTutorialProgressType("A"), Rewarded);
    EXPECT_EQ(progress.GetTutorialProgressType("C"), NotReady);
    EXPECT_EQ(progress.GetNextTutorial(TutorialCategory::equip)->strId, "B");
    progress.SetTutorialProgress(TutorialCategory::equip, "B", Cleared);
    EXPECT_EQ(progress.GetNextTutorial(TutorialCategory::equip)->strId, "C");
    progress.SetTutorialProgress(TutorialCategory::main, "M", Cleared);
    EXPECT_EQ(progress.GetNextTutorial(TutorialCategory::main), nullptr);
}

} // namespace
} // namespace velmora
