#include "engine/render/FacingTriangles.h"

#include <numeric>

namespace engine {
namespace {

/// Pixels of area per pixel of edge that the rasteriser's rounding of corners to its grid might turn about.
constexpr float kRoundingReach = 0.01f;
/// Pixels that a triangle keeps clear of a shape's edge to count as within it, far more than rounding moves either.
constexpr float kWithin = 0.1f;
/// Pixels that the circles within and around an outline keep clear of it, so that rounding never decides them.
constexpr float kCircleMargin = 0.01f;
/// The share of its distance by which a shape's rim is taken to lie farther than it does.
constexpr float kDepthMargin = 1e-3f;
/// Pixels by which the span of a row within a shape is narrowed, so that rounding apart from Within's never widens it.
constexpr float kSpanRounding = 1e-3f;
/// Pixels that the rasteriser's snapping of corners to its grid, and its rounding apart from ours, could move one.
constexpr float kSnapReach = 0.05f;

float Spread(Vec2 edge) {
    return std::abs(edge.x) + std::abs(edge.y);
}

float Turn(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// From the bone's space to the target's clip space, in one matrix.
Mat4 ClipFrom(const Mat4& view, std::span<const Vec4> rows) {
    return view * glm::transpose(Mat4(rows[0], rows[1], rows[2], Vec4(0, 0, 0, 1)));
}

/// Whether a point lies within the triangle that winds as `winding` says, or less than the snapping's reach outside.
bool Within(const std::array<Vec2, 3>& corners, float winding, Vec2 point) {
    for (size_t i = 0; i < 3; ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % 3];
        if (winding * Turn(from, to, point) < -kSnapReach * Length(to - from))
            return false;
    }
    return true;
}

/// The first and the last of the target's pixels, counted from its corner, whose centres the rasteriser might find
/// within the box around a triangle. The places are from the middle of a target of `half` times two pixels, and a
/// pixel's centre lies half a pixel within it.
std::pair<Vec2, Vec2> CentresInBox(const PlacedTriangle& triangle, Vec2 half) {
    const Vec2 low = triangle.low + half - 0.5f - kSnapReach, high = triangle.high + half - 0.5f + kSnapReach;
    return {glm::max(glm::ceil(low), Vec2(0)), glm::min(glm::floor(high), half * 2.f - 1.f)};
}

/// Whether the centre of none of the target's pixels lies within a triangle, so that the rasteriser would fill
/// nothing of it. Only the centres in the box around a small triangle are held against its edges.
bool MissesEveryPixel(const PlacedTriangle& triangle, Vec2 half) {
    const auto [first, last] = CentresInBox(triangle, half);
    if (glm::any(glm::lessThan(last, first)))
        return true;
    if (glm::any(glm::greaterThan(last - first, Vec2(1))))
        return false;
    std::array<Vec2, 3> corners;
    for (size_t i = 0; i < 3; ++i)
        corners[i] = Vec2(triangle.corners[i]) + half - 0.5f;
    const float turn = Turn(corners[0], corners[1], corners[2]);
    if (turn == 0)
        return false;
    for (float y = first.y; y <= last.y; ++y)
        for (float x = first.x; x <= last.x; ++x)
            if (Within(corners, turn > 0 ? 1.f : -1.f, {x, y}))
                return false;
    return true;
}

} // namespace

void Project(const PosedMesh& mesh, const Mat4& view, Vec2 pixels, Places& places) {
    places.clear();
    const size_t boneCount = mesh.skinned ? mesh.bones.size() / 3 : 1;
    std::array<Mat4, Mesh::kMaxBones + 1> clipFrom;
    const bool posed = boneCount > 0 && boneCount <= clipFrom.size() && mesh.bones.size() >= boneCount * 3 &&
                       std::ranges::all_of(mesh.vertices, [&](const MeshVertex& vertex) {
                           return !mesh.skinned || static_cast<size_t>(vertex.bone) < boneCount;
                       });
    if (!posed)
        return;
    for (size_t bone = 0; bone < boneCount; ++bone)
        clipFrom[bone] = ClipFrom(view, mesh.bones.subspan(bone * 3, 3));

    places.resize(mesh.vertices.size());
    const Vec2 half = pixels / 2.f;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshVertex& vertex = mesh.vertices[i];
        const Mat4& toClip = clipFrom[mesh.skinned ? static_cast<size_t>(vertex.bone) : 0];
        const Vec4 clip = toClip * Vec4(vertex.position + vertex.swell * mesh.swell, 1);
        places[i] = {Vec2(clip) / clip.w * half, clip.w};
    }
}

PlacedTriangle::PlacedTriangle(Vec3 a, Vec3 b, Vec3 c)
    : corners{a, b, c}, low(glm::min(Vec2(a), glm::min(Vec2(b), Vec2(c)))),
      high(glm::max(Vec2(a), glm::max(Vec2(b), Vec2(c)))), nearest(std::min({a.z, b.z, c.z})) {}

Covers::Covers(std::span<const Geometry::Convex> convexes, std::span<const Vec3> places, Vec2 pixels) {
    Reset(convexes, places, pixels);
}

void Covers::Reset(std::span<const Geometry::Convex> convexes, std::span<const Vec3> places, Vec2 pixels) {
    corners_.clear();
    reaches_.clear();
    shapes_.clear();
    runs_.clear();
    for (const Geometry::Convex& convex : convexes) {
        if (convex.firstVertex + convex.vertexCount > places.size())
            continue;
        const std::span<const Vec3> own = places.subspan(convex.firstVertex, convex.vertexCount);
        // A shape that reaches behind the eye has no outline to speak of.
        if (!std::ranges::all_of(own, [](const Vec3& place) { return place.z > 0; }))
            continue;
        Shape& shape = shapes_.emplace_back();
        shape.firstIndex = convex.firstIndex;
        shape.endIndex = convex.firstIndex + convex.indexCount;
        shape.firstCorner = corners_.size();
        AddOutline(own);
        shape.endCorner = corners_.size();
        for (size_t i = shape.firstCorner; i < shape.endCorner; ++i)
            reaches_.push_back(kWithin *
                               Length(corners_[i + 1 < shape.endCorner ? i + 1 : shape.firstCorner] - corners_[i]));
        shape.low = shape.high = Vec2(own.front());
        for (const Vec3& place : own) {
            shape.low = glm::min(shape.low, Vec2(place));
            shape.high = glm::max(shape.high, Vec2(place));
        }
        if (shape.endCorner - shape.firstCorner < 3) {
            shapes_.pop_back();
            continue;
        }
        AddCircles(shape);
        shape.farthest = RimDistance(shape, own);
        AddRuns(shape, pixels);
    }
}

// A tile is covered when the centres of its corner pixels are within the shape, which is convex, and so are all of
// its pixels' centres then.
void Covers::AddRuns(Shape& shape, Vec2 pixels) {
    constexpr float kSide = kTile - 1, kSize = kTile;
    const Vec2 half = pixels / 2.f;
    const Vec2i tiles = TilesOf(pixels);
    // The place of the lowest, leftmost pixel centre of the tile at the origin.
    const Vec2 origin = 0.5f - half;
    // The first and last tiles whose corner centres lie from `low` to `high`, clamped to the target before they are
    // whole numbers, since a shape near the eye can reach far beyond it.
    const auto range = [&](float low, float high, int axis) {
        const auto tile = [&](float at) { return static_cast<int>(std::clamp(at, -1.f, float(tiles[axis]))); };
        return std::pair(std::max(0, tile(std::ceil((low - origin[axis]) / kSize))),
                         std::min(tiles[axis] - 1, tile(std::floor((high - origin[axis] - kSide) / kSize))));
    };
    shape.firstRun = runs_.size();
    const auto [firstRow, lastRow] = range(shape.low.y, shape.high.y, 1);
    for (int y = firstRow; y <= lastRow; ++y) {
        const float bottom = origin.y + static_cast<float>(y) * kSize;
        const auto [fromBottom, toBottom] = SpanAt(shape, bottom);
        const auto [fromTop, toTop] = SpanAt(shape, bottom + kSide);
        const auto [first, last] = range(std::max(fromBottom, fromTop), std::min(toBottom, toTop), 0);
        if (first <= last)
            runs_.push_back({y, first, last});
    }
    shape.endRun = runs_.size();
}

// Within holds where every edge turns toward the point by at least its reach: along a row, each edge bounds x on one
// side, or the whole row when it lies level.
std::pair<float, float> Covers::SpanAt(const Shape& shape, float y) const {
    float from = -INFINITY, to = INFINITY;
    for (size_t i = shape.firstCorner; i < shape.endCorner; ++i) {
        const Vec2 start = corners_[i], edge = corners_[i + 1 < shape.endCorner ? i + 1 : shape.firstCorner] - start;
        // The turn is edge.x * (y - start.y) - edge.y * (x - start.x), at least the reach.
        const float bound = reaches_[i] - edge.x * (y - start.y);
        if (edge.y < 0)
            from = std::max(from, start.x + bound / -edge.y);
        else if (edge.y > 0)
            to = std::min(to, start.x - bound / edge.y);
        else if (bound > 0)
            return {INFINITY, -INFINITY};
    }
    return {from + kSpanRounding, to - kSpanRounding};
}

// The near side of a convex shape, seen from the eye, is farthest away at its rim, the points whose places make its
// outline: depth after projection is a convex function over the outline, and so highest at its edge. What lies
// behind the rim's farthest point lies behind the shape wherever the shape covers it. Every place that is not well
// within the outline counts as the rim, and a margin keeps the depth buffer's rounding from deciding.
float Covers::RimDistance(const Shape& shape, std::span<const Vec3> places) const {
    float rim = 0;
    for (const Vec3& place : places)
        if (!Within(shape, Vec2(place)))
            rim = std::max(rim, place.z);
    return rim * (1 + kDepthMargin);
}

// Most of a crowd's triangles lie well within a shape or well outside it, which two circles tell at the cost of one
// distance; only those between them are held against each edge.
void Covers::AddCircles(Shape& shape) const {
    const std::span<const Vec2> corners(corners_.begin() + shape.firstCorner, corners_.begin() + shape.endCorner);
    shape.middle = std::accumulate(corners.begin(), corners.end(), Vec2()) / static_cast<float>(corners.size());
    float within = INFINITY, around = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
        within = std::min(within, Turn(from, to, shape.middle) / Length(to - from));
        around = std::max(around, Length(from - shape.middle));
    }
    shape.surelyWithin = within - kWithin - kCircleMargin;
    shape.surelyNot = around + kCircleMargin;
}

void Covers::AddOutline(std::span<const Vec3> places) {
    std::vector<Vec2>& points = sorted_;
    points.clear();
    for (const Vec3& place : places)
        points.emplace_back(place);
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Below from left to right, then above from right to left.
    for (int pass = 0; pass < 2; ++pass) {
        const size_t start = corners_.size();
        for (const Vec2& point : points) {
            while (corners_.size() >= start + 2 && Turn(corners_.end()[-2], corners_.back(), point) <= 0)
                corners_.pop_back();
            corners_.push_back(point);
        }
        corners_.pop_back();
        std::ranges::reverse(points);
    }
}

bool Covers::Within(const Shape& shape, Vec2 point) const {
    const float distance = Length(point - shape.middle);
    if (distance < shape.surelyWithin)
        return true;
    if (distance > shape.surelyNot)
        return false;
    for (size_t i = shape.firstCorner; i < shape.endCorner; ++i) {
        const Vec2 from = corners_[i], to = corners_[i + 1 < shape.endCorner ? i + 1 : shape.firstCorner];
        if (Turn(from, to, point) < reaches_[i])
            return false;
    }
    return true;
}

const Covers::Shape* Covers::ShapeAt(size_t first) const {
    const auto after = std::ranges::upper_bound(shapes_, first, {}, &Shape::firstIndex);
    return after != shapes_.begin() && first < after[-1].endIndex ? &after[-1] : nullptr;
}

bool Covers::HidesItsSwollen(size_t first, const PlacedTriangle& triangle) const {
    const Shape* shape = ShapeAt(first);
    return shape &&
           std::ranges::all_of(triangle.corners, [&](const Vec3& corner) { return Within(*shape, Vec2(corner)); });
}

void CrowdCovers::Reset(std::span<const Covers* const> models, Vec2 pixels) {
    models_ = models;
    half_ = pixels / 2.f;
    const Vec2i tiles = Covers::TilesOf(pixels);
    if (std::exchange(tiles_, tiles) != tiles)
        nearest_.assign(static_cast<size_t>(tiles.x) * tiles.y, INFINITY);
    else if (firstRow_ < endRow_)
        std::fill(nearest_.begin() + static_cast<ptrdiff_t>(firstRow_) * tiles.x,
                  nearest_.begin() + static_cast<ptrdiff_t>(endRow_) * tiles.x, INFINITY);
    firstRow_ = tiles.y;
    endRow_ = 0;
    for (const Covers* covers : models)
        for (size_t shape = 0; covers && shape < covers->ShapeCount(); ++shape) {
            const auto [farthest, runs] = covers->Reach(shape);
            for (const Covers::Run& run : runs) {
                float* row = &nearest_[static_cast<size_t>(run.y) * tiles_.x];
                for (int x = run.first; x <= run.last; ++x)
                    row[x] = std::min(row[x], farthest);
            }
            if (!runs.empty()) {
                firstRow_ = std::min(firstRow_, runs.front().y);
                endRow_ = std::max(endRow_, runs.back().y + 1);
            }
        }
}

bool CrowdCovers::Hide(size_t model, size_t first, const PlacedTriangle& triangle, bool swollen) const {
    if (const Covers* own = models_[model]; swollen && own && own->HidesItsSwollen(first, triangle))
        return true;
    const auto [low, high] = CentresInBox(triangle, half_);
    // Only once they are known to lie within the target are they whole numbers of pixels: far from it they could
    // be too large for one, or not a number at all.
    if (!(high.x >= low.x && high.y >= low.y))
        return false;
    const Vec2i from = Vec2i(low) / Covers::kTile, to = Vec2i(high) / Covers::kTile;
    for (int y = from.y; y <= to.y; ++y) {
        const float* row = &nearest_[static_cast<size_t>(y) * tiles_.x];
        for (int x = from.x; x <= to.x; ++x)
            if (row[x] >= triangle.nearest)
                return false;
    }
    return true;
}

void KeepFacing(std::span<const Vec3> places, std::span<const uint32_t> indices, bool clockwise,
                std::vector<uint32_t>& kept, const HiddenTest& hidden, std::optional<Vec2> pixels) {
    kept.reserve(kept.size() + indices.size());
    const float wanted = clockwise ? -1.f : 1.f;
    const Vec2 half = pixels.value_or(Vec2()) / 2.f;
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const uint32_t i = indices[first], j = indices[first + 1], k = indices[first + 2];
        // A vertex that could not be placed leaves the triangle where the rasteriser alone can tell.
        const bool placed = std::max({i, j, k}) < places.size();
        bool shown = !placed;
        if (placed) {
            const Vec3 a = places[i], b = places[j], c = places[k];
            // A corner at or behind the eye turns the triangle inside out as it is clipped.
            const bool ahead = a.z > 0 && b.z > 0 && c.z > 0;
            const Vec2 ab = Vec2(b) - Vec2(a), ac = Vec2(c) - Vec2(a);
            const float area = (ab.x * ac.y - ab.y * ac.x) * wanted;
            const auto seen = [&] {
                const PlacedTriangle triangle(a, b, c);
                return !(pixels && MissesEveryPixel(triangle, half)) && !(hidden && hidden(first, triangle));
            };
            shown = !ahead || (area > -kRoundingReach * (Spread(ab) + Spread(ac)) - 1e-3f && seen());
        }
        if (shown)
            kept.insert(kept.end(), {i, j, k});
    }
}

} // namespace engine
