/*
 * Lets Climber play a new account in a seeded game and checks the battles that it reports.
 * ClimbNewAccount runs the climb in a temporary folder, and Floors keeps the tower's battles in
 * their order, so that other stage types do not shift the indexes.
 */
#include "drive/Climber.h"

#include "support/game/GameTest.h"

namespace velmora {
namespace {

std::vector<ClimbedBattle> ClimbNewAccount(Climber::Options options) {
    const TempFolder folder;
    Driver game({.dataFolder = folder.Path(), .seed = 1});
    return Climber(game, std::move(options)).Climb();
}

std::vector<ClimbedBattle> Floors(const std::vector<ClimbedBattle>& battles) {
    std::vector<ClimbedBattle> floors;
    std::ranges::copy_if(battles, std::back_inserter(floors),
                         [](const ClimbedBattle& fought) { return fought.battle.stageType == StageType::tower; });
    return floors;
}

TEST(ClimberTest, APlainPlayerWinsTheFirstFloorsOnceEachOnTheStartingEnergyAndAtAPlayersPace) {
    constexpr int kFloors = 7;
    const std::vector<ClimbedBattle> floors = Floors(ClimbNewAccount({.lastFloor = kFloors}));
    ASSERT_EQ(floors.size(), kFloors);
    // With exactly seven battles, numbered 1 to 7 in turn, no floor can have taken a second try.
    for (int floor = 1; floor <= kFloors; ++floor) {
        const ClimbedBattle& fought = floors[floor - 1];
        SCOPED_TRACE(floor);
        EXPECT_EQ(fought.battle.number, floor);
        EXPECT_TRUE(fought.battle.won);
        EXPECT_EQ(fought.hoursAway, 0);
        EXPECT_GE(fought.battle.seconds, 60);
        EXPECT_LE(fought.battle.seconds, 180);
        // A battle without a first card counts as 999 seconds and so fails the limit.
        EXPECT_LE(fought.battle.firstCardSeconds.value_or(999), 30);
    }
}

TEST(ClimberTest, StandingStillLosesAFloorThatSteeringWins) {
    const std::vector<ClimbedBattle> still =
        Floors(ClimbNewAccount({.steers = false, .lastFloor = 14, .triesPerFloor = 1}));
    ASSERT_FALSE(still.empty());
    const BattleStats& lost = still.back().battle;
    ASSERT_FALSE(lost.won);
    EXPECT_GT(lost.number, 4);

    // The goal is whichever floor the still player lost: a loss on floor 9 makes the steering
    // player climb to 9.
    const std::vector<ClimbedBattle> steered = Floors(ClimbNewAccount({.lastFloor = lost.number}));
    EXPECT_TRUE(std::ranges::all_of(steered, [](const ClimbedBattle& fought) { return fought.battle.won; }));
    EXPECT_EQ(steered.back().battle.number, lost.number);
}

} // namespace
} // namespace velmora
