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
/// Pixels on a side of the cells that a crowd's shapes are sorted into.
constexpr float kCell = 32;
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

/// Whether the centre of none of the target's pixels lies within a triangle, so that the rasteriser would fill
/// nothing of it. The places are from the middle of a target of `half` times two pixels, and a pixel's centre lies
/// half a pixel within it. Only the centres in the box around a small triangle are held against its edges.
bool MissesEveryPixel(const PlacedTriangle& triangle, Vec2 half) {
    const Vec2 low = triangle.low + half - 0.5f - kSnapReach, high = triangle.high + half - 0.5f + kSnapReach;
    const Vec2 first = glm::max(glm::ceil(low), Vec2(0)), last = glm::min(glm::floor(high), half * 2.f - 1.f);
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

Covers::Covers(std::span<const Geometry::Convex> convexes, std::span<const Vec3> places) {
    Reset(convexes, places);
}

void Covers::Reset(std::span<const Geometry::Convex> convexes, std::span<const Vec3> places) {
    corners_.clear();
    reaches_.clear();
    shapes_.clear();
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
    }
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

size_t Covers::ShapeAt(size_t first) const {
    const auto after = std::ranges::upper_bound(shapes_, first, {}, &Shape::firstIndex);
    return after != shapes_.begin() && first < after[-1].endIndex ? static_cast<size_t>(after - shapes_.begin()) - 1
                                                                  : shapes_.size();
}

bool Covers::Hides(size_t index, size_t first, const PlacedTriangle& triangle, bool swollen, bool ownModel) const {
    const Shape& shape = shapes_[index];
    const bool own = ownModel && first >= shape.firstIndex && first < shape.endIndex;
    if (own ? !swollen : shape.farthest >= triangle.nearest)
        return false;
    // No test of the shape's box: a corner within the outline lies within it anyway, the crowd's cells test it for
    // another model's shapes, and the circles answer most corners as quickly.
    return std::ranges::all_of(triangle.corners, [&](const Vec3& corner) { return Within(shape, Vec2(corner)); });
}

void CrowdCovers::Reset(std::span<const Covers* const> models, Vec2 pixels) {
    models_ = models;
    half_ = pixels / 2.f;
    cells_ = glm::max(Vec2i(glm::ceil(pixels / kCell)), 1);
    grid_.resize(static_cast<size_t>(cells_.x) * cells_.y);
    for (std::vector<Entry>& cell : grid_)
        cell.clear();
    for (size_t model = 0; model < models.size(); ++model)
        for (size_t shape = 0; models[model] && shape < models[model]->ShapeCount(); ++shape) {
            // A triangle within the shape lies within its box, so each cell that the box reaches lists it.
            const auto [low, high, farthest] = models[model]->Reach(shape);
            const Vec2i from = glm::clamp(Vec2i(glm::floor((low + half_) / kCell)), Vec2i(0), cells_ - 1);
            const Vec2i to = glm::clamp(Vec2i(glm::floor((high + half_) / kCell)), Vec2i(0), cells_ - 1);
            for (int y = from.y; y <= to.y; ++y)
                for (int x = from.x; x <= to.x; ++x)
                    grid_[static_cast<size_t>(y) * cells_.x + x].push_back(
                        {farthest, low, high, static_cast<uint32_t>(model), static_cast<uint32_t>(shape)});
        }
    // The nearest first: past the first that reaches as far as a triangle, none can hide it.
    for (std::vector<Entry>& cell : grid_)
        std::ranges::sort(cell, {}, &Entry::farthest);
}

bool CrowdCovers::Hide(size_t model, size_t first, const PlacedTriangle& triangle, bool swollen) const {
    // The far side of an outline lies behind its own shape whatever their distances, so that shape is asked apart.
    const Covers* own = models_[model];
    if (swollen && own) {
        const size_t shape = own->ShapeAt(first);
        if (shape < own->ShapeCount() && own->Hides(shape, first, triangle, true, true))
            return true;
    }
    const Vec2i cell = Vec2i(glm::floor((triangle.low + half_) / kCell));
    if (glm::any(glm::lessThan(cell, Vec2i(0))) || glm::any(glm::greaterThanEqual(cell, cells_)))
        return false;
    for (const Entry& entry : grid_[static_cast<size_t>(cell.y) * cells_.x + cell.x]) {
        if (entry.farthest >= triangle.nearest)
            break;
        if (!glm::any(glm::lessThan(triangle.low, entry.low)) &&
            !glm::any(glm::greaterThan(triangle.high, entry.high)) &&
            models_[entry.model]->Hides(entry.shape, first, triangle, false, entry.model == model))
            return true;
    }
    return false;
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
