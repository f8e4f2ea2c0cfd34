#include "drive/ScreenGeometry.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace screen;

const Area kFrame{{0, 0}, {100, 200}};

TEST(ScreenGeometryTest, TellsWhereABoxLiesAgainstAFrame) {
    struct Case {
        const char* what;
        Area box;
        float outside;
        bool pokes, cut;
    };
    const Case cases[] = {
        {"inside", {{10, 10}, {20, 30}}, 0, false, false},
        {"filling it", kFrame, 0, false, false},
        {"over the top", {{10, 190}, {20, 210}}, 100, true, true},
        {"over the left", {{-5, 10}, {5, 20}}, 50, true, true},
        {"over a corner", {{90, 190}, {110, 210}}, 300, true, true},
        {"wholly out", {{110, 10}, {120, 20}}, 100, true, false},
        {"round it", {{-10, -10}, {110, 210}}, 120 * 220 - 100 * 200, true, true},
        {"nothing", kNoArea, 0, false, false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        EXPECT_FLOAT_EQ(AreaOutside(one.box, kFrame), one.outside);
        EXPECT_EQ(Pokes(one.box, kFrame), one.pokes);
        EXPECT_EQ(IsCut(one.box, kFrame), one.cut);
    }
}

TEST(ScreenGeometryTest, CountsWhatBoxesCoverTogetherOnceWithinTheClip) {
    struct Case {
        const char* what;
        std::vector<Area> boxes;
        float covered;
    };
    const std::vector<Case> cases = {
        {"none", {}, 0},
        {"one", {{{0, 0}, {10, 10}}}, 100},
        {"apart", {{{0, 0}, {10, 10}}, {{20, 20}, {30, 40}}}, 300},
        {"overlapping", {{{0, 0}, {10, 10}}, {{5, 5}, {15, 15}}}, 175},
        {"one in another", {{{0, 0}, {20, 20}}, {{5, 5}, {10, 10}}}, 400},
        {"a cross", {{{0, 10}, {30, 20}}, {{10, 0}, {20, 30}}}, 500},
        {"the same twice", {{{0, 0}, {10, 10}}, {{0, 0}, {10, 10}}}, 100},
        {"side by side", {{{0, 0}, {10, 10}}, {{10, 0}, {20, 10}}}, 200},
        {"half clipped", {{{-10, 0}, {10, 10}}}, 100},
        {"out of the clip", {{{-30, 0}, {-10, 10}}}, 0},
        {"a stack over the clip's top", {{{0, 195}, {10, 205}}, {{0, 190}, {10, 200}}}, 100},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        EXPECT_FLOAT_EQ(UnionArea(one.boxes, kFrame), one.covered);
    }
}

TEST(ScreenGeometryTest, ProjectsABoxByItsCornersAndLeavesOutThoseBehindTheCamera) {
    // Looking down -z from the origin onto a screen at distance 1, 100 pixels a unit about (50, 50).
    const Projection project = [](Vec3 point) {
        return point.z < 0 ? Vec3(50 + 100 * point.x / -point.z, 50 + 100 * point.y / -point.z, -point.z) : Vec3(0);
    };
    const Extent cube{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
    struct Case {
        const char* what;
        Mat4 toWorld;
        Area seen;
    };
    const Case cases[] = {
        {"far off, small",
         glm::translate(Mat4(1), {0, 0, -10}),
         {{50 - 100 / 9.5f * 0.5f, 50 - 100 / 9.5f * 0.5f}, {50 + 100 / 9.5f * 0.5f, 50 + 100 / 9.5f * 0.5f}}},
        {"moved and grown",
         glm::scale(glm::translate(Mat4(1), {1, 0, -4}), Vec3(2)),
         {{50 + 100 * 0 / 3.f, 50 - 100 / 3.f}, {50 + 100 * 2 / 3.f, 50 + 100 / 3.f}}},
        // Only its far side, 0.9 away, counts.
        {"half behind",
         glm::translate(Mat4(1), {0, 0, -0.4f}),
         {{50 - 50 / 0.9f, 50 - 50 / 0.9f}, {50 + 50 / 0.9f, 50 + 50 / 0.9f}}},
        {"wholly behind", glm::translate(Mat4(1), {0, 0, 5}), kNoArea},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        const Area seen = ScreenBox(cube, one.toWorld, project);
        EXPECT_EQ(seen.IsEmpty(), one.seen.IsEmpty());
        if (!one.seen.IsEmpty()) {
            EXPECT_LT(Distance(seen.min, one.seen.min), 1e-3f);
            EXPECT_LT(Distance(seen.max, one.seen.max), 1e-3f);
        }
    }
}

} // namespace
} // namespace velmora
