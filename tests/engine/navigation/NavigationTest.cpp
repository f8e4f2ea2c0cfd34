/*
 * Checks sampling, path finding and rays on a small navigation mesh. Outlines are given as x and
 * z, and a later region takes its ground from the field below: the strip from x = 10 to 14 and the
 * hole of 2 around the middle. Walkers may use only the plain ground, while the mask for fliers
 * adds the strip.
 */
#include "engine/navigation/Navigation.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// A square with a hole in its middle, and an island beyond a strip that only fliers cross.
class NavigationTest : public EngineTest {
protected:
    ObjectHandle field = Spawn(R"({"components": {"NavMesh": {"regions": [
        {"outline": [[-10, -10], [20, -10], [20, 10], [-10, 10]]},
        {"area": "Jump", "outline": [[10, -10], [14, -10], [14, 10], [10, 10]]},
        {"area": "blocked", "outline": [[-2, -2], [2, -2], [2, 2], [-2, 2]]}]}}})");
    AreaMask walk = Navigation::AreaBit(Navigation::FindArea("Walkable"));
    AreaMask fly = walk | Navigation::AreaBit(Navigation::FindArea("Jump"));
    std::vector<Vec3> corners;
};

MATCHER_P2(IsAt, x, z, "") {
    return Distance(arg, Vec3(x, 0, z)) < 0.01f;
}

TEST_F(NavigationTest, SamplesTheNearestAllowedGroundWithinReach) {
    EXPECT_EQ(Navigation::Sample({5.125f, 3, 5}, 10, walk), Vec3(5.125f, 0, 5));
    // The point lies in the hole, and the nearest edge is at x = 2.
    EXPECT_THAT(Navigation::Sample({1.5f, 0, 0}, 10, walk).value(), IsAt(2, 0));
    // This point is on the strip, which is closed to walkers, so they get its near edge.
    EXPECT_THAT(Navigation::Sample({11, 0, 0}, 10, walk).value(), IsAt(10, 0));
    // The field ends at x = -10, so -17 is 7 away and within the reach of 10, while -21 is 11 away
    // and finds nothing.
    EXPECT_THAT(Navigation::Sample({-17, 0, 3}, 10, walk).value(), IsAt(-10, 3));
    EXPECT_FALSE(Navigation::Sample({-21, 0, 3}, 10, walk));
    EXPECT_FALSE(Navigation::Sample({NAN, 0, 3}, 10, walk));
    // An area name that does not exist matches no ground.
    EXPECT_FALSE(Navigation::Sample({5, 0, 5}, 10, Navigation::AreaBit(Navigation::FindArea("Nowhere"))));
    field->SetActive(false);
    EXPECT_FALSE(Navigation::Sample({5, 0, 5}, 10, walk));
}

TEST_F(NavigationTest, PathsGoRoundHolesAndStopShortOfWhatCannotBeReached) {
    ASSERT_TRUE(Navigation::FindPath({-5, 0, 1.5f}, {5, 0, 1.5f}, walk, corners));
    // Both ends are at z = 1.5, so the side at z = 2 is the shorter way round, and the path bends
    // at its two corners.
    EXPECT_THAT(corners, testing::ElementsAre(IsAt(-5, 1.5), IsAt(-2, 2), IsAt(2, 2), IsAt(5, 1.5)));
    ASSERT_TRUE(Navigation::FindPath({5, 0, 0}, {18, 0, 0}, walk, corners));
    // Out of reach is still a success: the path ends at the strip, as near as walkers get. It
    // fails below, where the target has no ground near it.
    EXPECT_THAT(corners.back(), IsAt(10, 0));
    ASSERT_TRUE(Navigation::FindPath({5, 0, 0}, {18, 0, 0}, fly, corners));
    EXPECT_THAT(corners, testing::ElementsAre(IsAt(5, 0), IsAt(18, 0)));
    EXPECT_FALSE(Navigation::FindPath({5, 0, 0}, {80, 0, 0}, walk, corners));
}

TEST_F(NavigationTest, ARayStopsAtTheFirstEdge) {
    EXPECT_THAT(Navigation::Raycast({-5, 0, 0}, {5, 0, 0}, walk).value(), IsAt(-2, 0));
    // Nothing is hit along z = 5, and that is an empty result, not the end point.
    EXPECT_FALSE(Navigation::Raycast({-5, 0, 5}, {5, 0, 5}, walk));
}

} // namespace
} // namespace engine
