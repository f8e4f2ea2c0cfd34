/*
 * Pins the game's random numbers to known values, so a change in the generator or in how its draws
 * are used fails a test. A VLRandom object carries its own state, while the static calls and the
 * pickers draw from one shared sequence that outlives a test. The tests therefore seed that
 * sequence right before they rely on it.
 */
#include "game/utility/VLUtility_Random.h"
#include "support/ExpectedLog.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(VLRandom, KeepsItsSequence) {
    const std::array<int, 3> seedFirstHundredth[] = {
        {42, 1434747710, 714756141}, {INT32_MIN, 1559595546, 147143111}, {2000000000, 224431583, 1309394790}};
    for (const auto& [seed, first, hundredth] : seedFirstHundredth) {
        VLRandom random(seed);
        std::array<int, 100> draws;
        std::ranges::generate(draws, [&] { return random.Next(); });
        EXPECT_EQ(draws.front(), first) << seed;
        EXPECT_EQ(draws.back(), hundredth) << seed;
    }
    // -42 starts as 42 does: the first draw, 1434747710 of 2147483647, is 0.668, which Range turns
    // into 668.
    VLRandom::SetSeed(-42);
    EXPECT_EQ(VLRandom::Range(0, 1000), 668);
}

TEST(VLRandom, StaysBelowTheUpperBoundWhenASampleIsOne) {
    constexpr int kSeedThatSoonSamplesOne = 739145;
    VLRandom ahead(kSeedThatSoonSamplesOne), random = ahead;
    // Leaves `random` one draw behind `ahead`, so its next sample is the 1. The checks use copies
    // to meet that same draw: 3 + 1 * 7 would give 10, outside the range.
    while (ahead.Sample() < 1)
        random.Next();
    EXPECT_EQ(VLRandom(random).Next(3, 10), 9);
    EXPECT_EQ(VLRandom(random)._Next(10), 9);
    EXPECT_EQ(VLRandom(random).Next(5, 5), 5);
    EXPECT_LT(VLRandom(random)._Range(1, 2), 2);
    EXPECT_THROW(random.Next(3, 2), std::out_of_range);
}

TEST(VLRandom, PicksWithoutReplacementAndShufflesApartFromTheSharedSequence) {
    const std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8};
    VLRandom::SetSeed(1);
    const std::vector<int> picks = VLUtility::RandomPicks(all, 99);
    EXPECT_THAT(picks, testing::UnorderedElementsAreArray(all));
    EXPECT_NE(picks, all);

    // The picks below match the earlier ones although Shuffle ran in between, so it took nothing
    // from the shared sequence.
    VLRandom::SetSeed(1);
    std::vector<int> shuffled = all;
    VLUtility::Shuffle(shuffled);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(all));
    EXPECT_THAT(VLUtility::RandomPicks(all, 2), testing::ElementsAre(picks[0], picks[1]));
    EXPECT_EQ(VLUtility::Random(std::vector<int>{}), 0);
}

TEST(VLRandom, PicksByWeightInOrderOfInsertion) {
    // The first sample of this seed is 0.668.
    const auto reseed = [] { VLRandom::SetSeed(42); };
    // Adding z again raises its weight to 6 in its old place. The sample lands at 6.68 of 10, past
    // z (6) and within m (7).
    VLUtility::RandomPicker<std::string> picker({{"z", 3}, {"never", 0}, {"m", 1}, {"a", 3}});
    picker.Add("z", 3);
    reseed();
    EXPECT_EQ(picker.Pick(), "m");
    reseed();
    EXPECT_EQ(VLUtility::WeightedRandomIndex(std::vector{6, 1, 3}, 10), 1);
    reseed();
    EXPECT_EQ(VLUtility::WeightedRandomIndex(std::vector{1.f, 1.f}, 10.f), 1);

    const engine::ExpectedLog error("cannot pick item!");
    picker.Clear();
    picker.Add("never", 0);
    EXPECT_EQ(picker.Pick(), "");
}

} // namespace
} // namespace velmora
