#include "engine/render/FacingTriangles.h"

#include "engine/render/PixelCentres.h"

#include <cmath>
#include <optional>

namespace engine {
namespace {

/// Pixels of area per pixel of edge that the rasteriser's rounding of corners to its grid might turn about.
constexpr float kRoundingReach = 0.01f;
/// Pixels that our placing of a corner, and the vertex shader's, could differ by in a target of a few thousand
/// pixels: a few of the float's last places.
constexpr float kPlacingReach = 2e-3f;

/// From the bone's space to the target's clip space, in one matrix.
Mat4 ClipFrom(const Mat4& view, std::span<const Vec4> rows) {
    return view * glm::transpose(Mat4(rows[0], rows[1], rows[2], Vec4(0, 0, 0, 1)));
}

/// Whether a point lies within the triangle that winds as `winding` says, or less than `reach` outside.
bool Within(const std::array<Vec2, 3>& corners, float winding, float reach, Vec2 point) {
    for (size_t i = 0; i < 3; ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % 3];
        if (winding * pixel::Turn(from, to, point) < -reach * Length(to - from))
            return false;
    }
    return true;
}

/// Whether the centre of none of the target's pixels lies within a triangle, so that the rasteriser would fill
/// nothing of it. The places are from the middle of the target, and a pixel's centre lies half a pixel within it.
/// Only the centres in the box around a small triangle are held against its edges.
bool MissesEveryPixel(const PlacedTriangle& triangle, const Raster& raster) {
    const Vec2 half = raster.pixels / 2.f;
    const float reach = raster.snapReach;
    const Vec2 low = triangle.low + half - 0.5f - reach, high = triangle.high + half - 0.5f + reach;
    const Vec2 first = glm::max(glm::ceil(low), Vec2(0)), last = glm::min(glm::floor(high), half * 2.f - 1.f);
    if (glm::any(glm::lessThan(last, first)))
        return true;
    if (glm::any(glm::greaterThan(last - first, Vec2(1))))
        return false;
    const std::array<Vec2, 3> corners = pixel::FromFirstPixel(triangle.corners, half);
    const float turn = pixel::Turn(corners[0], corners[1], corners[2]);
    if (turn == 0)
        return false;
    for (float y = first.y; y <= last.y; ++y)
        for (float x = first.x; x <= last.x; ++x)
            if (Within(corners, turn > 0 ? 1.f : -1.f, reach, {x, y}))
                return false;
    return true;
}

} // namespace

// A corner moves by at most half a subpixel each way as it is snapped, and so does an edge at any point between its
// corners.
float SnapReachOf(int subpixelBits) {
    return std::sqrt(0.5f) * std::exp2(-static_cast<float>(std::clamp(subpixelBits, 0, 16))) + kPlacingReach;
}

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

void KeepFacing(std::span<const Vec3> places, std::span<const uint32_t> indices, bool clockwise,
                std::vector<uint32_t>& kept, const HiddenTest& hidden, std::optional<Raster> raster) {
    kept.reserve(kept.size() + indices.size());
    const float wanted = clockwise ? -1.f : 1.f;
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
                return !(raster && MissesEveryPixel(triangle, *raster)) && !(hidden && hidden(triangle));
            };
            shown = !ahead || (area > -kRoundingReach * (pixel::Spread(ab) + pixel::Spread(ac)) - 1e-3f && seen());
        }
        if (shown)
            kept.insert(kept.end(), {i, j, k});
    }
}

void KeepUnhidden(std::span<const Vec3> places, std::span<const uint32_t> triangles, std::vector<uint32_t>& kept,
                  const HiddenTest& hidden) {
    kept.reserve(kept.size() + triangles.size());
    for (size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const uint32_t i = triangles[first], j = triangles[first + 1], k = triangles[first + 2];
        const bool shown = std::max({i, j, k}) >= places.size() || !hidden ||
                           !(places[i].z > 0 && places[j].z > 0 && places[k].z > 0) ||
                           !hidden(PlacedTriangle(places[i], places[j], places[k]));
        if (shown)
            kept.insert(kept.end(), {i, j, k});
    }
}

} // namespace engine
