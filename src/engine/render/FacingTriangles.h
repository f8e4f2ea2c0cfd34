#pragma once

#include "engine/render/Mesh.h"

#include <span>
#include <vector>

namespace engine {

/// Where a mesh's vertices land, worked out as its vertex shader does, so that the triangles that the rasteriser
/// would cull, or that would be hidden, need not be sent to it.
struct PosedMesh {
    std::span<const MeshVertex> vertices;
    /// Three rows of a matrix for each bone, the renderer's own object first.
    std::span<const Vec4> bones;
    bool skinned = false;
    /// How far each vertex moves along its swell: the outline's width, or 0.
    float swell = 0;
};

/// For each vertex, its place in pixels from the middle of the target, and its distance ahead of the eye.
using Places = std::vector<Vec3>;

/// Nothing when a vertex names a bone that was not posed, which leaves its triangles to the rasteriser.
void Project(const PosedMesh& mesh, const Mat4& view, Vec2 pixels, Places& places);

/// The closed convex shapes of a model, drawn solid and with depth before its outline. What lies well within the
/// outline of one on the screen, and wholly behind it, is hidden by it.
class Covers {
public:
    /// From the places of the model without its swell.
    Covers(std::span<const Geometry::Convex> convexes, std::span<const Vec3> places);

    /// Whether the triangle that begins at `first` among the indices is hidden. Its own shape hides it only when it
    /// is of the swollen copy, whose far side lies behind the shape wherever the shape is seen.
    bool Hide(size_t first, Vec3 a, Vec3 b, Vec3 c, bool swollen) const;

private:
    struct Shape {
        size_t firstIndex = 0, endIndex = 0;
        /// Its outline, anticlockwise, and the box around it.
        size_t firstCorner = 0, endCorner = 0;
        Vec2 low, high;
        float farthest = 0;
    };

    void AddOutline(std::span<const Vec3> places);
    bool Within(const Shape& shape, Vec2 point) const;

    std::vector<Vec2> corners_;
    std::vector<Shape> shapes_;
};

/// Appends to `kept` the triangles of `indices` that may wind as asked on the screen and that nothing covers, in their
/// order. Those too near to edge-on for rounding to tell, and those reaching behind the eye, are kept, for the
/// rasteriser to decide alike.
void KeepFacing(std::span<const Vec3> places, std::span<const uint32_t> indices, bool clockwise,
                std::vector<uint32_t>& kept, const Covers* covers = nullptr, bool swollen = false);

} // namespace engine
