#include "engine/render/FacingTriangles.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/View.h"
#include "support/EngineTest.h"

#include <random>

namespace engine {
namespace {

using FacingTrianglesTest = EngineTest;
using Triangles = std::vector<uint32_t>;

/// A rasteriser that keeps a corner's place to a 256th of a pixel.
const float kSnapReach = SnapReachOf(8);

Raster RasterOf(const View& view) {
    return {view.size, kSnapReach};
}

/// The rows of a pose that turns about y.
std::vector<Vec4> RowsOf(float degrees) {
    const Mat4 rows = glm::transpose(PoseMatrix(kZero, Euler(0, degrees, 0), Vec3(1)));
    return {rows[0], rows[1], rows[2]};
}

/// What faces an eye is told apart by the outward normals, which the screen's winding should agree with.
std::pair<Triangles, Triangles> SplitByNormals(const Geometry& geometry, const Mat4& pose, Vec3 eye) {
    std::pair<Triangles, Triangles> split;
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return geometry.vertices[geometry.indices[i + k]]; };
        const Vec3 centre = Vec3(pose * Vec4(corner(0).position + corner(1).position + corner(2).position, 3)) / 3.f;
        const Vec3 outward = pose * Vec4(corner(0).normal + corner(1).normal + corner(2).normal, 0);
        Triangles& side = glm::dot(outward, eye - centre) > 0 ? split.first : split.second;
        side.insert(side.end(), geometry.indices.begin() + i, geometry.indices.begin() + i + 3);
    }
    return split;
}

/// Lays a crowd's models over it, one after the other.
void LayOver(CrowdCovers& crowd, std::initializer_list<CrowdCovers::Model> models, const View& view) {
    crowd.Begin(models.size(), RasterOf(view));
    for (size_t i = 0; i < models.size(); ++i)
        crowd.Lay(i, models.begin()[i]);
}

/// Whether a point lies within a triangle grown by `reach` pixels, or shrunk for a reach below 0.
bool Inside(const Places& places, std::span<const uint32_t, 3> triangle, float reach, Vec2 point) {
    const Vec2 a = places[triangle[0]], b = places[triangle[1]], c = places[triangle[2]];
    const float winding = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0 ? 1.f : -1.f;
    for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)})
        if (winding * ((to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x)) <
            -reach * Length(to - from))
            return false;
    return true;
}

/// Whether every pixel that the rasteriser might fill for one of the triangles is one that `covered` takes, told by
/// its centre from the middle of the target.
bool FillsOnly(const Places& places, const Triangles& triangles, const std::function<bool(Vec2)>& covered) {
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const std::span<const uint32_t, 3> triangle(triangles.begin() + i, 3);
        const auto [low, high] = std::ranges::minmax(triangle, {}, [&](uint32_t k) { return places[k].y; });
        const auto [left, right] = std::ranges::minmax(triangle, {}, [&](uint32_t k) { return places[k].x; });
        for (float y = std::floor(places[low].y) - 0.5f; y < places[high].y + 1; ++y)
            for (float x = std::floor(places[left].x) - 0.5f; x < places[right].x + 1; ++x)
                if (Inside(places, triangle, kSnapReach, {x, y}) && !covered({x, y}))
                    return false;
    }
    return true;
}

Triangles Kept(const PosedMesh& mesh, std::span<const uint32_t> indices, const View& view, bool clockwise) {
    Places places;
    Project(mesh, view.matrix, view.size, places);
    Triangles kept;
    KeepFacing(places, indices, clockwise, kept);
    return kept;
}

TEST_F(FacingTrianglesTest, ClockwiseOnTheScreenIsWhatFacesTheEyeOnItsOwnOrABone) {
    const Handle<Camera> camera = Spawn(R"({"position": [1, 6, -8], "rotation": [32, 0, 0],
        "components": {"Camera": {}}})")
                                      ->GetComponent<Camera>();
    const View view = View::Of(*camera, {540, 960});
    const Vec3 eye = camera->Owner().Position();
    const Mesh box = FromJson<Mesh>(R"({"shape": "Box", "size": [2, 1, 3], "at": [0.5, 0, 0]})");
    const Geometry& geometry = box.GeometryFor(40);

    for (const float turn : {0.f, 70.f}) {
        const std::vector<Vec4> rows = RowsOf(turn);
        const auto [toward, away] = SplitByNormals(geometry, PoseMatrix(kZero, Euler(0, turn, 0), Vec3(1)), eye);
        ASSERT_FALSE(toward.empty());
        const PosedMesh mesh{geometry.vertices, rows};
        EXPECT_EQ(Kept(mesh, geometry.indices, view, true), toward) << turn;
        EXPECT_EQ(Kept(mesh, geometry.indices, view, false), away) << turn;
    }

    // The same through a bone: the renderer's own rows first, then the bone's.
    std::vector<MeshVertex> vertices = geometry.vertices;
    for (MeshVertex& vertex : vertices)
        vertex.bone = 1;
    std::vector<Vec4> rows = RowsOf(0);
    std::ranges::copy(RowsOf(70), std::back_inserter(rows));
    const PosedMesh skinned{vertices, rows, true};
    EXPECT_EQ(Kept(skinned, geometry.indices, view, true),
              SplitByNormals(geometry, PoseMatrix(kZero, Euler(0, 70, 0), Vec3(1)), eye).first);
    // A bone that was not posed leaves every triangle to the rasteriser.
    rows.resize(3);
    EXPECT_EQ(Kept({vertices, rows, true}, geometry.indices, view, true), geometry.indices);
}

TEST_F(FacingTrianglesTest, WhatReachesBehindTheEyeOrIsEdgeOnIsKeptEitherWay) {
    const Handle<Camera> camera =
        Spawn(R"({"position": [0, 0, -5], "components": {"Camera": {}}})")->GetComponent<Camera>();
    const View view = View::Of(*camera, {540, 960});
    std::vector<MeshVertex> vertices(6);
    // One corner far behind the eye; and a triangle seen exactly side on.
    vertices[0].position = {-1, 0, 0};
    vertices[1].position = {1, 0, 0};
    vertices[2].position = {0, 1, -20};
    vertices[3].position = {0, -1, 0};
    vertices[4].position = {0, 1, 0};
    vertices[5].position = {0, 0, 2};
    const std::vector<Vec4> rows = RowsOf(0);
    const Triangles indices = {0, 1, 2, 3, 4, 5};
    for (const bool clockwise : {true, false})
        EXPECT_EQ(Kept({vertices, rows}, indices, view, clockwise), indices) << clockwise;
}

// A far crowd is made of triangles smaller than a pixel, most of which hold no pixel's centre and fill nothing.
TEST_F(FacingTrianglesTest, OnlyTrianglesThatHoldNoPixelsCentreAreLeftOutForTheirSmallness) {
    constexpr Vec2 kPixels(16, 10);
    std::mt19937 draw(7);
    // Some lie partly or wholly beyond the target's edges.
    std::uniform_real_distribution<float> anywhere(-9, 9), step(0.05f, 1.5f);
    Places places;
    Triangles indices;
    for (uint32_t i = 0; i < 3000; i += 3) {
        const Vec2 a(anywhere(draw), anywhere(draw) * 0.6f), b = a + Vec2(step(draw), 0), c = a + Vec2(0, step(draw));
        places.insert(places.end(), {Vec3(a, 1), Vec3(b, 1), Vec3(c, 1)});
        indices.insert(indices.end(), {i, i + 1, i + 2});
    }
    Triangles all, kept;
    KeepFacing(places, indices, false, all);
    KeepFacing(places, indices, false, kept, {}, Raster{kPixels, kSnapReach});
    ASSERT_EQ(all, indices);

    // Centres lie half a pixel within the target's pixels, counted from its middle here.
    const auto holdsACentre = [&](size_t first) {
        const Vec2 a(places[first]), b(places[first + 1]), c(places[first + 2]);
        for (float y = 0.5f; y < kPixels.y; ++y)
            for (float x = 0.5f; x < kPixels.x; ++x) {
                const Vec2 p = Vec2(x, y) - kPixels / 2.f;
                if (p.x >= a.x && p.y >= a.y && (p.x - a.x) / (b.x - a.x) + (p.y - a.y) / (c.y - a.y) <= 1)
                    return true;
            }
        return false;
    };
    size_t left = 0, couldLeave = 0;
    for (size_t first = 0, next = 0; first < indices.size(); first += 3) {
        const bool isKept = next < kept.size() && kept[next] == indices[first];
        next += isKept ? 3 : 0;
        left += !isKept;
        couldLeave += !holdsACentre(first);
        EXPECT_TRUE(isKept || !holdsACentre(first)) << places[first].x << ", " << places[first].y;
    }
    // Only those that pass a centre by less than the rasteriser's rounding could move them are kept as well.
    EXPECT_GT(left, couldLeave * 4 / 5) << left << " of " << couldLeave;
}

/// The triangles of a convex shape of the geometry that face the eye.
Triangles FacingOf(const Geometry& geometry, size_t shape, const Places& places, const View& view) {
    const Geometry::Convex& convex = geometry.convexes[shape];
    Triangles facing;
    KeepFacing(places, std::span(geometry.indices).subspan(convex.firstIndex, convex.indexCount), true, facing, {},
               RasterOf(view));
    return facing;
}

/// Those of the triangles, which face the eye, that the crowd hides, as a triangle of the model numbered.
Triangles HiddenOf(const CrowdCovers& crowd, size_t model, const Places& places, const Triangles& facing) {
    Triangles hidden;
    for (size_t i = 0; i < facing.size(); i += 3)
        if (crowd.Hide(model, i, PlacedTriangle(places[facing[i]], places[facing[i + 1]], places[facing[i + 2]]),
                       false))
            hidden.insert(hidden.end(), facing.begin() + i, facing.begin() + i + 3);
    return hidden;
}

// Where two slabs side by side cover a ball between them, it is hidden though neither alone covers it; through a gap
// between them it shows.
TEST_F(FacingTrianglesTest, ModelsSideBySideHideWhatNoneOfThemHidesAlone) {
    const Handle<Camera> camera =
        Spawn(R"({"position": [0, 0, -5], "components": {"Camera": {}}})")->GetComponent<Camera>();
    const View view = View::Of(*camera, {540, 960});
    // One crowd serves frame after frame, and a frame with nothing that hides comes between: what was covered before
    // must neither linger nor be cleared past what there is.
    CrowdCovers crowd;
    for (const float apart : {0.5f, 0.7f}) {
        LayOver(crowd, {{}}, view);
        LayOver(crowd, {{}}, view);
        const Mesh mesh = FromJson<Mesh>(fmt::format(R"({{"parts": [{{"shape": "Sphere", "size": 0.6, "at": [0, 0, 1]}},
            {{"shape": "Box", "size": [1.2, 2, 0.2], "at": [{0}, 0, -1]}},
            {{"shape": "Box", "size": [1.2, 2, 0.2], "at": [-{0}, 0, -1]}}]}})",
                                                     apart));
        const Geometry& geometry = mesh.GeometryFor(100);
        ASSERT_EQ(geometry.convexes.size(), 3u);
        Places places;
        Project({geometry.vertices, RowsOf(0)}, view.matrix, view.size, places);
        // Each slab a model of its own, and the ball a third.
        const Triangles left = FacingOf(geometry, 1, places, view), right = FacingOf(geometry, 2, places, view);
        LayOver(crowd, {{}, {.places = places, .facing = left}, {.places = places, .facing = right}}, view);
        const Triangles ball = FacingOf(geometry, 0, places, view);
        const size_t all = ball.size(), hidden = HiddenOf(crowd, 0, places, ball).size();
        ASSERT_GT(all, 0u);
        // Only where a centre lies next to the edge between two of a slab's triangles may something show through.
        if (apart < 0.6f) {
            EXPECT_GT(hidden, all * 3 / 4);
        } else {
            EXPECT_GT(hidden, 0u);
            EXPECT_LT(hidden, all * 3 / 4);
        }
    }
}

// A model hides its own triangles too: a ball sunk in a big one's far half is hidden, and one that sticks out of
// its near side is not.
TEST_F(FacingTrianglesTest, AModelHidesWhatOfItLiesBehindItsNearSide) {
    const Handle<Camera> camera =
        Spawn(R"({"position": [0, 0, -5], "components": {"Camera": {}}})")->GetComponent<Camera>();
    const View view = View::Of(*camera, {540, 960});
    const Mesh mesh = FromJson<Mesh>(R"({"parts": [{"shape": "Sphere", "size": 2},
        {"shape": "Sphere", "size": 0.6, "at": [0, 0, 0.6]}, {"shape": "Sphere", "size": 0.6, "at": [0, 0, -1]}]})");
    const Geometry& geometry = mesh.GeometryFor(100);
    ASSERT_EQ(geometry.convexes.size(), 3u);
    Places places;
    Project({geometry.vertices, RowsOf(0)}, view.matrix, view.size, places);
    Triangles facing;
    KeepFacing(places, geometry.indices, true, facing, {}, RasterOf(view));
    CrowdCovers crowd;
    LayOver(crowd, {{.places = places, .facing = facing}}, view);
    const Triangles big = FacingOf(geometry, 0, places, view), sunk = FacingOf(geometry, 1, places, view);
    EXPECT_GT(HiddenOf(crowd, 0, places, sunk).size(), sunk.size() * 3 / 4);
    EXPECT_TRUE(HiddenOf(crowd, 0, places, FacingOf(geometry, 2, places, view)).empty());
    // Of the big ball, only the little that the ball before it covers.
    EXPECT_LT(HiddenOf(crowd, 0, places, big).size(), big.size() / 4);
}

// What is drawn with depth hides what lies behind it wherever it surely covers the pixels' centres, whatever its shape:
// here a slab's own triangles, without its shape, in front of one ball, over the edge of another and behind a third.
TEST_F(FacingTrianglesTest, TrianglesDrawnWithDepthHideWhatLiesBehindThem) {
    const Handle<Camera> camera =
        Spawn(R"({"position": [0, 0, -5], "components": {"Camera": {}}})")->GetComponent<Camera>();
    const View view = View::Of(*camera, {540, 960});
    const Mesh mesh = FromJson<Mesh>(R"({"parts": [{"shape": "Box", "size": [2, 2, 0.2], "at": [0, 0, -1]},
        {"shape": "Sphere", "size": 0.6, "at": [0, 0, 1]}, {"shape": "Sphere", "size": 0.6, "at": [1.5, 0, 1]},
        {"shape": "Sphere", "size": 0.6, "at": [0, 0, -2]}]})");
    const Geometry& geometry = mesh.GeometryFor(100);
    ASSERT_EQ(geometry.convexes.size(), 4u);
    Places places;
    Project({geometry.vertices, RowsOf(0)}, view.matrix, view.size, places);
    const Triangles slab = FacingOf(geometry, 0, places, view);
    CrowdCovers crowd;
    LayOver(crowd, {{.places = places, .facing = slab}, {}}, view);
    const auto hiddenOf = [&](const Triangles& facing) { return HiddenOf(crowd, 1, places, facing); };
    // The slab's near face, seen straight on, is a box on the screen.
    const Vec3 near = Vec3(1, 1, -1.1f);
    const auto onScreen = [&](Vec3 point) {
        const Vec4 clip = view.matrix * Vec4(point, 1);
        return Vec2(clip) / clip.w * Vec2(view.size) / 2.f;
    };
    const Vec2 corner = onScreen(-near * Vec3(1, 1, -1)), opposite = onScreen(near);
    const Vec2 low = glm::min(corner, opposite), high = glm::max(corner, opposite);
    const auto onTheSlab = [&](Vec2 centre) {
        return glm::all(glm::greaterThan(centre, low) && glm::lessThan(centre, high));
    };

    const Triangles behind = FacingOf(geometry, 1, places, view), overTheEdge = FacingOf(geometry, 2, places, view),
                    before = FacingOf(geometry, 3, places, view);
    ASSERT_FALSE(slab.empty());
    // Only where a centre lies next to the edge between two of the slab's triangles may something show through.
    EXPECT_GT(hiddenOf(behind).size(), behind.size() * 3 / 4);
    const Triangles partly = hiddenOf(overTheEdge);
    EXPECT_GT(partly.size(), 0u);
    EXPECT_LT(partly.size(), overTheEdge.size());
    EXPECT_TRUE(FillsOnly(places, partly, onTheSlab));
    EXPECT_TRUE(hiddenOf(before).empty());
    EXPECT_TRUE(hiddenOf(slab).empty()) << "what lies in front hides nothing of itself";
}

// The depth that the rasteriser keeps follows nearness as the view tells, and what lies behind by less than rounding
// to it could move either is kept.
TEST_F(FacingTrianglesTest, WhatLiesBehindByLessThanTheDepthBuffersRoundingIsKept) {
    const Handle<Camera> camera =
        Spawn(R"({"position": [0, 0, -5], "components": {"Camera": {}}})")->GetComponent<Camera>();
    const View view = View::Of(*camera, {540, 960});
    const auto depthAndNearness = [&](float distance) {
        const Vec4 clip = view.matrix * Vec4(0.3f, -0.2f, distance - 5, 1);
        return Vec2((clip.z / clip.w + 1) / 2, 1 / clip.w);
    };
    for (const auto& [near, far] : {std::pair(1.f, 5.f), std::pair(4.f, 60.f)}) {
        const Vec2 step = depthAndNearness(near) - depthAndNearness(far);
        EXPECT_NEAR(std::abs(step.x / step.y), view.DepthPerNearness(), view.DepthPerNearness() * 1e-3f);
    }
    camera->orthographic = true;
    EXPECT_EQ(View::Of(*camera, {540, 960}).DepthPerNearness(), 0) << "depth does not follow nearness";

    const Mesh mesh = FromJson<Mesh>(R"({"parts": [{"shape": "Box", "size": [2, 2, 0.2], "at": [0, 0, -1]},
        {"shape": "Sphere", "size": 0.6, "at": [0, 0, 1]}]})");
    const Geometry& geometry = mesh.GeometryFor(100);
    Places places;
    Project({geometry.vertices, RowsOf(0)}, view.matrix, view.size, places);
    const Triangles slab = FacingOf(geometry, 0, places, view), ball = FacingOf(geometry, 1, places, view);
    // The ball lies about 0.08 farther in nearness than the slab.
    for (const float reach : {0.f, 0.05f, 0.1f}) {
        CrowdCovers crowd;
        crowd.Begin(2, {view.size, kSnapReach, reach});
        crowd.Lay(0, {.places = places, .facing = slab});
        const size_t hidden = HiddenOf(crowd, 1, places, ball).size();
        if (reach < 0.08f)
            EXPECT_GT(hidden, ball.size() * 3 / 4) << reach;
        else
            EXPECT_EQ(hidden, 0u) << reach;
    }
}

TEST_F(FacingTrianglesTest, TheFarSideOfAnOutlineIsLeftOutOnlyWhereItsShapeLiesInFrontOfIt) {
    const Handle<Camera> camera =
        Spawn(R"({"position": [0, 0, -4], "components": {"Camera": {}}})")->GetComponent<Camera>();
    const View view = View::Of(*camera, {540, 960});
    const Mesh ball = FromJson<Mesh>(R"({"shape": "Sphere", "size": 1})");
    const Geometry& geometry = ball.GeometryFor(100);
    ASSERT_EQ(geometry.convexes.size(), 1u);
    const std::vector<Vec4> rows = RowsOf(0);
    constexpr float kSwell = 0.04f;
    Places shape, swollen;
    Project({geometry.vertices, rows}, view.matrix, view.size, shape);
    Project({geometry.vertices, rows, false, kSwell}, view.matrix, view.size, swollen);
    const Covers covers(geometry.convexes, shape);
    const Triangles facing = Kept({geometry.vertices, rows}, geometry.indices, view, true);
    CrowdCovers crowd;
    LayOver(crowd, {{.covers = &covers, .places = shape, .facing = facing}}, view);
    Triangles solid, every, uncovered;
    KeepFacing(shape, geometry.indices, true, solid,
               [&](size_t first, const PlacedTriangle& triangle) { return crowd.Hide(0, first, triangle, false); });
    EXPECT_EQ(solid, facing) << "a shape hides nothing of its own near side";
    KeepFacing(swollen, geometry.indices, false, every);
    KeepFacing(swollen, geometry.indices, false, uncovered,
               [&](size_t first, const PlacedTriangle& triangle) { return crowd.Hide(0, first, triangle, true); });

    // What is left out fills only pixels that the ball's near side surely covers, where the far side of a swollen copy
    // of it lies behind; some of its rim is kept.
    Triangles left, kept;
    for (size_t i = 0, j = 0; i < every.size(); i += 3) {
        const bool isKept =
            j < uncovered.size() && std::equal(every.begin() + i, every.begin() + i + 3, uncovered.begin() + j);
        j += isKept ? 3 : 0;
        Triangles& side = isKept ? kept : left;
        side.insert(side.end(), every.begin() + i, every.begin() + i + 3);
    }
    // The near side is convex on the screen: it surely covers a centre when it holds the corners of a square around it
    // as wide as the snapping's reach.
    const auto onTheNearSide = [&](Vec2 point) {
        for (size_t i = 0; i < facing.size(); i += 3)
            if (Inside(shape, std::span<const uint32_t, 3>(facing.begin() + i, 3), 0, point))
                return true;
        return false;
    };
    const auto onTheBall = [&](Vec2 centre) {
        return std::ranges::all_of(std::array{Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)},
                                   [&](Vec2 toward) { return onTheNearSide(centre + toward * kSnapReach); });
    };
    EXPECT_TRUE(FillsOnly(swollen, left, onTheBall));
    EXPECT_GT(left.size(), every.size() / 3);
    EXPECT_FALSE(FillsOnly(swollen, kept, onTheBall)) << "the rim shows";
}

} // namespace
} // namespace engine
