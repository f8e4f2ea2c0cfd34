#pragma once

#include "engine/render/Mesh.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <utility>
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

/// The target that triangles are drawn to, and how far the rasteriser's rounding could move what it draws.
struct Raster {
    Vec2 pixels;
    /// In pixels, how far snapping the corners to its grid of subpixels, and its rounding apart from ours, could move
    /// a triangle's edges.
    float snapReach = 0;
    /// In nearness, one over the distance ahead, how far rounding to the depth buffer's steps could move what is drawn
    /// and what lies in front of it, together.
    float depthReach = 0;
};

/// The snapping's reach for a rasteriser that keeps a corner's place to `subpixelBits` bits of a pixel.
float SnapReachOf(int subpixelBits);

/// Nothing when a vertex names a bone that was not posed, which leaves its triangles to the rasteriser.
void Project(const PosedMesh& mesh, const Mat4& view, Vec2 pixels, Places& places);

/// A triangle's corners as placed, with the box around them and the distance of the nearest.
struct PlacedTriangle {
    PlacedTriangle(Vec3 a, Vec3 b, Vec3 c);

    std::array<Vec3, 3> corners;
    Vec2 low, high;
    float nearest;
};

/// Whether a triangle is hidden.
using HiddenTest = std::function<bool(const PlacedTriangle& triangle)>;

/// Appends to `kept` the triangles of `indices` that may wind as asked on the screen and that are not hidden, in
/// their order. Given the target, it also leaves out those that fill none of its pixels. Those too near to edge-on for
/// rounding to tell, and those reaching behind the eye, are kept, for the rasteriser to decide.
void KeepFacing(std::span<const Vec3> places, std::span<const uint32_t> indices, bool clockwise,
                std::vector<uint32_t>& kept, const HiddenTest& hidden = {}, std::optional<Raster> raster = {});

/// Appends to `kept` those of `triangles`, which KeepFacing kept, that are not hidden, in their order. Those reaching
/// behind the eye are kept.
void KeepUnhidden(std::span<const Vec3> places, std::span<const uint32_t> triangles, std::vector<uint32_t>& kept,
                  const HiddenTest& hidden);

} // namespace engine
