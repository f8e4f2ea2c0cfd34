/*
 * Checks the screen arithmetic on figures small enough to work out by hand: how far a box lies
 * outside a frame, how much several boxes cover together, which box a posed mesh takes up on the
 * screen, and which vertices suffice to find it. Most tests walk a table of named cases, and
 * SCOPED_TRACE names the one that failed. kFrame, 100 wide and 200 high, serves as both frame and
 * clip.
 */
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
        // A box pokes when some of it is outside, and is cut when some is inside as well, so the
        // one wholly out pokes without being cut.
        bool pokes, cut;
    };
    // The outside is an area: the box over a corner measures 20 by 20, of which 10 by 10 is
    // inside, which leaves 400 - 100 = 300.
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
    // Shared ground counts once: the cross is 300 + 300 less the 100 where its bars meet. Clipping
    // comes first: the upper box of the stack keeps only 195 to 200, which the lower one covers
    // already, so 100 remains.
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

TEST(ScreenGeometryTest, ProjectsTheVerticesEachByItsBonesPoseAndLeavesOutThoseHiddenOrBehindTheCamera) {
    // Looking down -z from the origin onto a screen at distance 1, 100 pixels a unit about (50, 50).
    const Projection project = [](Vec3 point) {
        // The third component is the depth, positive in front of the camera. Other points give the
        // zero vector, and the cases expect them to be left out.
        return point.z < 0 ? Vec3(50 + 100 * point.x / -point.z, 50 + 100 * point.y / -point.z, -point.z) : Vec3(0);
    };
    // A point on the renderer's own object, and one on each of two bones.
    const std::vector<MeshVertex> vertices{
        {.position = {0, 0, 0}, .bone = 0}, {.position = {1, 0, 0}, .bone = 1}, {.position = {0, 1, 0}, .bone = 2}};
    // At depth 2 a unit takes 50 pixels, so the vertex at x = 1 lands on 50 + 100 * 1 / 2 = 100.
    const Mat4 far = glm::translate(Mat4(1), {0, 0, -2});
    // glm::scale multiplies on the right, so the vertex grows before it is moved: the depth stays
    // 2, and x = 1 becomes 2, which is pixel 150.
    const Mat4 grown = glm::scale(far, Vec3(2));
    const Mat4 behind = glm::translate(Mat4(1), {0, 0, 2});
    struct Case {
        const char* what;
        // Indexed by a vertex's bone. A null pose hides the bone's vertices, and a list too short
        // for a bone leaves them out too.
        std::vector<const Mat4*> poses;
        Area seen;
    };
    const Case cases[] = {
        {"all at one place", {&far, &far, &far}, {{50, 50}, {100, 100}}},
        {"a bone grown", {&far, &grown, &far}, {{50, 50}, {150, 100}}},
        {"a bone hidden", {&far, nullptr, &far}, {{50, 50}, {50, 100}}},
        {"a bone behind the camera", {&far, &far, &behind}, {{50, 50}, {100, 50}}},
        {"a bone the pose lacks", {&far, &far}, {{50, 50}, {100, 50}}},
        {"all behind", {&behind, &behind, &behind}, kNoArea},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        const Area seen = ScreenBox(vertices, one.poses, project);
        if (one.seen == kNoArea) {
            EXPECT_EQ(seen, kNoArea);
        } else {
            EXPECT_LT(Distance(seen.min, one.seen.min), 1e-3f);
            EXPECT_LT(Distance(seen.max, one.seen.max), 1e-3f);
        }
    }
}

TEST(ScreenGeometryTest, KeepsOfEachBoneTheVerticesThatCanBeOutermostAndNoneWithin) {
    std::vector<MeshVertex> vertices;
    // A cube on each of two bones, with its centre and a point on one face, which can never be outermost.
    for (const float bone : {0.f, 1.f}) {
        for (int corner = 0; corner < 8; ++corner)
            vertices.push_back(
                {.position = Extent{Vec3(-1), Vec3(1)}.Corner(corner) + Vec3(bone * 10, 0, 0), .bone = bone});
        vertices.push_back({.position = Vec3(bone * 10, 0, 0), .bone = bone});
        // On the face y = 1 but at none of its corners, so a test for touching the cube's bounds
        // would wrongly keep it.
        vertices.push_back({.position = Vec3(bone * 10 + 0.5f, 1, 0.5f), .bone = bone});
    }
    const std::vector<MeshVertex> kept = OutermostVertices(vertices);
    ASSERT_EQ(kept.size(), 16);
    // Bones move apart, so each needs its own outermost vertices. Taken as one shape from x = -1
    // to 11, the two cubes would lose their corners at x = 1 and x = 9, which lie on its edges.
    for (const float bone : {0.f, 1.f})
        EXPECT_EQ(std::ranges::count(kept, bone, &MeshVertex::bone), 8) << bone;
    // Measured from its cube's centre, a corner is 1 away on each axis; the centre gives 0 and the
    // face's point 0.5, 1, 0.5.
    for (const MeshVertex& vertex : kept)
        EXPECT_EQ(glm::abs(vertex.position - Vec3(vertex.bone * 10, 0, 0)), Vec3(1)) << vertex.bone;
}

} // namespace
} // namespace velmora
