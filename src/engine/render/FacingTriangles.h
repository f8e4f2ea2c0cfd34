#pragma once

#include "engine/render/Mesh.h"

#include <span>
#include <vector>

namespace engine {

/// Where a mesh's vertices land, worked out as its vertex shader does, so that the triangles that the rasteriser
/// would cull need not be sent to it.
struct PosedMesh {
    std::span<const MeshVertex> vertices;
    /// Three rows of a matrix for each bone, the renderer's own object first.
    std::span<const Vec4> bones;
    bool skinned = false;
    /// How far each vertex moves along its swell: the outline's width, or 0.
    float swell = 0;
};

/// Which way the triangles that are kept face the eye, in the target's pixels.
struct Facing {
    Mat4 view;
    Vec2 pixels;
    /// Clockwise on the screen, or anticlockwise.
    bool clockwise = true;
};

/// Closed convex shapes whose near sides are drawn first, with depth: the triangles of an outline that lie within
/// their own shape's outline on the screen are behind it, and hidden.
struct Cover {
    std::span<const Geometry::Convex> convexes;
    /// What KeepFacing worked out for the vertices without their swell.
    std::span<const Vec3> places;
};

/// Appends to `kept` the triangles of `indices` that may face as asked, in their order. Those too near to edge-on
/// for rounding to tell, and those reaching behind the eye, are kept, for the rasteriser to decide alike. `places`
/// receives each vertex's place in pixels from the middle of the target, and its distance ahead of the eye.
void KeepFacing(const PosedMesh& mesh, std::span<const uint32_t> indices, const Facing& facing,
                std::vector<uint32_t>& kept, std::vector<Vec3>& places, const Cover* cover = nullptr);

} // namespace engine
