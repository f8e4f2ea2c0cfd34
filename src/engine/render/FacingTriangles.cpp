#include "engine/render/FacingTriangles.h"

#include <optional>

namespace engine {
namespace {

/// Pixels of area per pixel of edge that the rasteriser's rounding of corners to its grid might turn about.
constexpr float kRoundingReach = 0.01f;

float Spread(Vec2 edge) {
    return std::abs(edge.x) + std::abs(edge.y);
}

/// Pixels that a triangle keeps clear of a shape's edge to count as within it, far more than rounding can move either.
constexpr float kWithin = 0.1f;

float Turn(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// The outlines on the screen of the convex shapes of a cover, anticlockwise.
class Outlines {
public:
    explicit Outlines(const Cover& cover) {
        for (const Geometry::Convex& convex : cover.convexes) {
            const size_t begin = corners_.size();
            const std::span<const Vec3> places = cover.places.subspan(convex.firstVertex, convex.vertexCount);
            // A shape that reaches behind the eye has no outline to speak of.
            if (std::ranges::all_of(places, [](Vec3 place) { return place.z > 0; }))
                AddOutline(places);
            ranges_.push_back({begin, corners_.size()});
        }
    }

    /// Whether the point is well within the outline of the convex shape numbered.
    bool Within(size_t convex, Vec2 point) const {
        const auto [begin, end] = ranges_[convex];
        if (end - begin < 3)
            return false;
        for (size_t i = begin; i < end; ++i) {
            const Vec2 from = corners_[i], to = corners_[i + 1 < end ? i + 1 : begin];
            if (Turn(from, to, point) < kWithin * Length(to - from))
                return false;
        }
        return true;
    }

private:
    void AddOutline(std::span<const Vec3> places) {
        std::vector<Vec2> points;
        for (const Vec3& place : places)
            points.emplace_back(place);
        std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
        // Below from left to right, then above from right to left.
        const size_t begin = corners_.size();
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
        if (corners_.size() - begin < 3)
            corners_.resize(begin);
    }

    std::vector<Vec2> corners_;
    std::vector<std::pair<size_t, size_t>> ranges_;
};

/// From the bone's space to the target's clip space, in one matrix.
Mat4 ClipFrom(const Mat4& view, std::span<const Vec4> rows) {
    return view * glm::transpose(Mat4(rows[0], rows[1], rows[2], Vec4(0, 0, 0, 1)));
}

} // namespace

void KeepFacing(const PosedMesh& mesh, std::span<const uint32_t> indices, const Facing& facing,
                std::vector<uint32_t>& kept, std::vector<Vec3>& places, const Cover* cover) {
    const size_t boneCount = mesh.skinned ? mesh.bones.size() / 3 : 1;
    std::array<Mat4, Mesh::kMaxBones + 1> clipFrom;
    const bool posed = boneCount > 0 && boneCount <= clipFrom.size() && mesh.bones.size() >= boneCount * 3 &&
                       std::ranges::all_of(mesh.vertices, [&](const MeshVertex& vertex) {
                           return !mesh.skinned || static_cast<size_t>(vertex.bone) < boneCount;
                       });
    // A bone that was not posed leaves the vertex where the rasteriser alone can tell.
    if (!posed) {
        places.clear();
        kept.insert(kept.end(), indices.begin(), indices.end());
        return;
    }
    for (size_t bone = 0; bone < boneCount; ++bone)
        clipFrom[bone] = ClipFrom(facing.view, mesh.bones.subspan(bone * 3, 3));

    // Each vertex's place in pixels from the middle of the target, and its distance ahead of the eye.
    places.resize(mesh.vertices.size());
    const Vec2 half = facing.pixels / 2.f;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshVertex& vertex = mesh.vertices[i];
        const Mat4& toClip = clipFrom[mesh.skinned ? static_cast<size_t>(vertex.bone) : 0];
        const Vec4 clip = toClip * Vec4(vertex.position + vertex.swell * mesh.swell, 1);
        places[i] = {Vec2(clip) / clip.w * half, clip.w};
    }

    const bool covered = cover && cover->places.size() == mesh.vertices.size();
    const std::optional<Outlines> outlines = covered ? std::optional<Outlines>(*cover) : std::nullopt;
    size_t convex = 0;
    const auto isCovered = [&](size_t first, Vec2 a, Vec2 b, Vec2 c) {
        const std::span<const Geometry::Convex> convexes = cover->convexes;
        while (convex < convexes.size() && convexes[convex].firstIndex + convexes[convex].indexCount <= first)
            ++convex;
        return convex < convexes.size() && convexes[convex].firstIndex <= first && outlines->Within(convex, a) &&
               outlines->Within(convex, b) && outlines->Within(convex, c);
    };

    const float wanted = facing.clockwise ? -1.f : 1.f;
    kept.reserve(kept.size() + indices.size());
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const uint32_t i = indices[first], j = indices[first + 1], k = indices[first + 2];
        const Vec3 a = places[i], b = places[j], c = places[k];
        // A corner at or behind the eye turns the triangle inside out as it is clipped.
        const bool ahead = a.z > 0 && b.z > 0 && c.z > 0;
        const Vec2 ab = Vec2(b) - Vec2(a), ac = Vec2(c) - Vec2(a);
        const float area = (ab.x * ac.y - ab.y * ac.x) * wanted;
        const bool faces = !ahead || area > -kRoundingReach * (Spread(ab) + Spread(ac)) - 1e-3f;
        if (faces && !(outlines && ahead && isCovered(first, a, b, c))) {
            kept.push_back(i);
            kept.push_back(j);
            kept.push_back(k);
        }
    }
}

} // namespace engine
