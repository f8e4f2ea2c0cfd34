#include "engine/render/FacingTriangles.h"
#include "engine/render/Camera.h"
#include "engine/render/CrowdCovers.h"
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

/// A shape on its own, placed in a view, and those of its triangles that face the eye.
struct Shape {
    Shape(std::string_view json, const View& view) : mesh(FromJson<Mesh>(json)) {
        const Geometry& geometry = mesh.GeometryFor(100);
        Project({geometry.vertices, RowsOf(0)}, view.matrix, view.size, places);
        KeepFacing(places, geometry.indices, true, facing, {}, RasterOf(view));
    }

    Mesh mesh;
    Places places;
    Triangles facing;
};

/// Lays the shapes over a crowd, one after the other.
void LayOver(CrowdCovers& crowd, std::initializer_list<const Shape*> shapes, const View& view) {
    crowd.Begin(RasterOf(view));
    for (const Shape* shape : shapes)
        crowd.Lay(shape->places, shape->facing);
}

/// Those of the triangles that the crowd hides.
Triangles HiddenOf(const CrowdCovers& crowd, const Places& places, const Triangles& triangles) {
    Triangles hidden;
    for (size_t i = 0; i < triangles.size(); i += 3)
        if (crowd.Hide(PlacedTriangle(places[triangles[i]], places[triangles[i + 1]], places[triangles[i + 2]])))
            hidden.insert(hidden.end(), triangles.begin() + i, triangles.begin() + i + 3);
    return hidden;
}

Triangles HiddenOf(const CrowdCovers& crowd, const Shape& shape) {
    return HiddenOf(crowd, shape.places, shape.facing);
}

/// Whether the near side of one of the shapes covers a centre however the snapping moves its corners: it holds the
/// corners of a square around the centre that reaches as far as the snapping each way. Each near side here is convex
/// on the screen.
bool SurelyCovers(std::initializer_list<const Shape*> shapes, Vec2 centre) {
    const auto holds = [](const Shape& shape, Vec2 point) {
        for (size_t i = 0; i < shape.facing.size(); i += 3)
            if (Inside(shape.places, std::span<const uint32_t, 3>(shape.facing.begin() + i, 3), 0, point))
                return true;
        return false;
    };
    return std::ranges::any_of(shapes, [&](const Shape* shape) {
        return std::ranges::all_of(std::array{Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)},
                                   [&](Vec2 toward) { return holds(*shape, centre + toward * kSnapReach); });
    });
}

/// How many triangles that lie behind the shapes the crowd leaves to be drawn, though they fill only pixels that those
/// surely cover: the cracks between the triangles laid. Checks as well that it hides no others.
size_t CracksOf(const CrowdCovers& crowd, const Places& places, const Triangles& triangles,
                std::initializer_list<const Shape*> before) {
    const auto covered = [&](Vec2 centre) { return SurelyCovers(before, centre); };
    EXPECT_TRUE(FillsOnly(places, HiddenOf(crowd, places, triangles), covered)) << "it hides what shows";
    size_t cracks = 0;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const Triangles one(triangles.begin() + i, triangles.begin() + i + 3);
        cracks += FillsOnly(places, one, covered) && HiddenOf(crowd, places, one).empty();
    }
    return cracks;
}

size_t CracksOf(const CrowdCovers& crowd, const Shape& behind, std::initializer_list<const Shape*> before) {
    return CracksOf(crowd, behind.places, behind.facing, before);
}

// Where two slabs side by side cover a ball between them, it is hidden though neither alone covers it; through a gap
// between them it shows.
TEST_F(FacingTrianglesTest, ModelsSideBySideHideWhatNoneOfThemHidesAlone) {
    const Handle<Camera> camera =
        Spawn(R"({"position": [0, 0, -5], "components": {"Camera": {}}})")->GetComponent<Camera>();
    const View view = View::Of(*camera, {540, 960});
    const Shape ball(R"({"shape": "Sphere", "size": 0.6, "at": [0, 0, 1]})", view);
    ASSERT_FALSE(ball.facing.empty());
    // One crowd serves frame after frame, and a frame with nothing that hides comes between: what was covered before
    // must neither linger nor be cleared past what there is.
    CrowdCovers crowd;
    for (const float apart : {0.5f, 0.7f}) {
        LayOver(crowd, {}, view);
        LayOver(crowd, {}, view);
        const auto slab = [&](float x) {
            return Shape(fmt::format(R"({{"shape": "Box", "size": [1.2, 2, 0.2], "at": [{}, 0, -1]}})", x), view);
        };
        const Shape left = slab(-apart), right = slab(apart);
        LayOver(crowd, {&left, &right}, view);
        const size_t all = ball.facing.size(), hidden = HiddenOf(crowd, ball).size();
        // No edge between two of a slab's triangles crosses the ball.
        EXPECT_EQ(CracksOf(crowd, ball, {&left, &right}), 0u) << apart;
        if (apart < 0.6f) {
            EXPECT_EQ(hidden, all);
        } else {
            EXPECT_GT(hidden, 0u);
            EXPECT_LT(hidden, all * 3 / 4);
        }
    }
}

// A ball sunk in a big one's far half is hidden, one that sticks out of its near side is not, and of the big one only
// the little that the ball before it covers.
TEST_F(FacingTrianglesTest, WhatLiesWithinAShapeIsHiddenByItsNearSide) {
    const Handle<Camera> camera =
        Spawn(R"({"position": [0, 0, -5], "components": {"Camera": {}}})")->GetComponent<Camera>();
    const View view = View::Of(*camera, {540, 960});
    const Shape big(R"({"shape": "Sphere", "size": 2})", view),
        sunk(R"({"shape": "Sphere", "size": 0.6, "at": [0, 0, 0.6]})", view),
        out(R"({"shape": "Sphere", "size": 0.6, "at": [0, 0, -1]})", view);
    CrowdCovers crowd;
    LayOver(crowd, {&big, &sunk, &out}, view);
    // Of 196 triangles, 2 show beside the edges between the big one's triangles; of the 36 of the big one's that the
    // ball before it covers, 19 show beside the edges between the ball's. Twice as many would fail.
    EXPECT_LE(CracksOf(crowd, sunk, {&big}), 3u);
    EXPECT_TRUE(HiddenOf(crowd, out).empty());
    EXPECT_GT(HiddenOf(crowd, big).size(), 0u);
    EXPECT_LE(CracksOf(crowd, big, {&out}), 28u);
}

// What is drawn with depth hides what lies behind it wherever it surely covers the pixels' centres, whatever its shape:
// here a slab in front of one ball, over the edge of another and behind a third.
TEST_F(FacingTrianglesTest, TrianglesDrawnWithDepthHideWhatLiesBehindThem) {
    const Handle<Camera> camera =
        Spawn(R"({"position": [0, 0, -5], "components": {"Camera": {}}})")->GetComponent<Camera>();
    const View view = View::Of(*camera, {540, 960});
    const Shape slab(R"({"shape": "Box", "size": [2, 2, 0.2], "at": [0, 0, -1]})", view),
        behind(R"({"shape": "Sphere", "size": 0.6, "at": [0, 0, 1]})", view),
        overTheEdge(R"({"shape": "Sphere", "size": 0.6, "at": [1.5, 0, 1]})", view),
        before(R"({"shape": "Sphere", "size": 0.6, "at": [0, 0, -2]})", view);
    CrowdCovers crowd;
    LayOver(crowd, {&slab}, view);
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

    ASSERT_FALSE(slab.facing.empty());
    // Only where a centre lies next to the edge between two of the slab's triangles does something show through: 24
    // of the 196 triangles behind it, and 2 of those over the edge. Twice as many would fail.
    EXPECT_LE(CracksOf(crowd, behind, {&slab}), 36u);
    EXPECT_LE(CracksOf(crowd, overTheEdge, {&slab}), 3u);
    const Triangles partly = HiddenOf(crowd, overTheEdge);
    EXPECT_GT(partly.size(), 0u);
    EXPECT_LT(partly.size(), overTheEdge.facing.size());
    EXPECT_TRUE(FillsOnly(overTheEdge.places, partly, onTheSlab));
    EXPECT_TRUE(HiddenOf(crowd, before).empty());
    EXPECT_TRUE(HiddenOf(crowd, slab).empty()) << "what lies in front hides nothing of itself";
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

    const Shape slab(R"({"shape": "Box", "size": [2, 2, 0.2], "at": [0, 0, -1]})", view),
        ball(R"({"shape": "Sphere", "size": 0.6, "at": [0, 0, 1]})", view);
    // The ball lies about 0.08 farther in nearness than the slab.
    for (const float reach : {0.f, 0.05f, 0.1f}) {
        CrowdCovers crowd;
        crowd.Begin({view.size, kSnapReach, reach});
        crowd.Lay(slab.places, slab.facing);
        const size_t hidden = HiddenOf(crowd, ball).size();
        // As many show as with no rounding to depth at all: 24 beside the edge between the slab's triangles.
        if (reach < 0.08f)
            EXPECT_LE(CracksOf(crowd, ball, {&slab}), 36u) << reach;
        else
            EXPECT_EQ(hidden, 0u) << reach;
    }
}

// An outline is the far side of a swollen copy, drawn after the shape: it is left out only where the shape's near side
// lies in front of it.
TEST_F(FacingTrianglesTest, TheFarSideOfAnOutlineIsLeftOutOnlyWhereItsShapeLiesInFrontOfIt) {
    const Handle<Camera> camera =
        Spawn(R"({"position": [0, 0, -4], "components": {"Camera": {}}})")->GetComponent<Camera>();
    const View view = View::Of(*camera, {540, 960});
    const Shape ball(R"({"shape": "Sphere", "size": 1})", view);
    const Geometry& geometry = ball.mesh.GeometryFor(100);
    Places swollen;
    Project({geometry.vertices, RowsOf(0), false, 0.04f}, view.matrix, view.size, swollen);
    CrowdCovers crowd;
    LayOver(crowd, {&ball}, view);
    EXPECT_TRUE(HiddenOf(crowd, ball).empty()) << "a shape hides nothing of its own near side";
    Triangles every, uncovered;
    KeepFacing(swollen, geometry.indices, false, every);
    KeepFacing(swollen, geometry.indices, false, uncovered,
               [&](const PlacedTriangle& triangle) { return crowd.Hide(triangle); });

    // What is left out fills only pixels that the ball's near side surely covers, and most of what fills only those
    // is left out: of 462 such triangles, 87 show beside the edges between the ball's. Twice as many would fail.
    EXPECT_LE(CracksOf(crowd, swollen, every, {&ball}), 130u);
    // Some of its rim shows.
    const auto onTheBall = [&](Vec2 centre) { return SurelyCovers({&ball}, centre); };
    EXPECT_FALSE(FillsOnly(swollen, uncovered, onTheBall));
}

} // namespace
} // namespace engine
