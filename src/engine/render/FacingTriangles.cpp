#include "engine/render/FacingTriangles.h"

#include "engine/render/Mesh.h"

namespace engine {
namespace {

/// Pixels of area per pixel of edge that the rasteriser's rounding of corners to its grid might turn about.
constexpr float kRoundingReach = 0.01f;

float Spread(Vec2 edge) {
    return std::abs(edge.x) + std::abs(edge.y);
}

/// From the bone's space to the target's clip space, in one matrix.
Mat4 ClipFrom(const Mat4& view, std::span<const Vec4> rows) {
    return view * glm::transpose(Mat4(rows[0], rows[1], rows[2], Vec4(0, 0, 0, 1)));
}

} // namespace

void KeepFacing(const PosedMesh& mesh, std::span<const uint32_t> indices, const Facing& facing,
                std::vector<uint32_t>& kept, std::vector<Vec3>& scratch) {
    const size_t boneCount = mesh.skinned ? mesh.bones.size() / 3 : 1;
    std::array<Mat4, Mesh::kMaxBones + 1> clipFrom;
    const bool posed = boneCount > 0 && boneCount <= clipFrom.size() && mesh.bones.size() >= boneCount * 3 &&
                       std::ranges::all_of(mesh.vertices, [&](const MeshVertex& vertex) {
                           return !mesh.skinned || static_cast<size_t>(vertex.bone) < boneCount;
                       });
    // A bone that was not posed leaves the vertex where the rasteriser alone can tell.
    if (!posed) {
        kept.insert(kept.end(), indices.begin(), indices.end());
        return;
    }
    for (size_t bone = 0; bone < boneCount; ++bone)
        clipFrom[bone] = ClipFrom(facing.view, mesh.bones.subspan(bone * 3, 3));

    // Each vertex's place in pixels from the middle of the target, and its distance ahead of the eye.
    scratch.resize(mesh.vertices.size());
    const Vec2 half = facing.pixels / 2.f;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshVertex& vertex = mesh.vertices[i];
        const Mat4& toClip = clipFrom[mesh.skinned ? static_cast<size_t>(vertex.bone) : 0];
        const Vec4 clip = toClip * Vec4(vertex.position + vertex.swell * mesh.swell, 1);
        scratch[i] = {Vec2(clip) / clip.w * half, clip.w};
    }

    const float wanted = facing.clockwise ? -1.f : 1.f;
    kept.reserve(kept.size() + indices.size());
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const uint32_t i = indices[first], j = indices[first + 1], k = indices[first + 2];
        const Vec3 a = scratch[i], b = scratch[j], c = scratch[k];
        // A corner at or behind the eye turns the triangle inside out as it is clipped.
        const bool ahead = a.z > 0 && b.z > 0 && c.z > 0;
        const Vec2 ab = Vec2(b) - Vec2(a), ac = Vec2(c) - Vec2(a);
        const float area = (ab.x * ac.y - ab.y * ac.x) * wanted;
        if (!ahead || area > -kRoundingReach * (Spread(ab) + Spread(ac)) - 1e-3f) {
            kept.push_back(i);
            kept.push_back(j);
            kept.push_back(k);
        }
    }
}

} // namespace engine
