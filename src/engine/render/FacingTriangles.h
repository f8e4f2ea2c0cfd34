#pragma once

#include "engine/render/Mesh.h"

#include <array>
#include <atomic>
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

/// What a crowd of models draws with depth, laid over the target's pixels: each pixel keeps how near at least the
/// nearest of the triangles lies that surely covers its centre, so that what lies behind is hidden wherever it would
/// be drawn, whatever the shapes, and however many models hide it between them.
class CrowdCovers {
public:
    /// Makes room for a crowd in the target, and clears what the last crowd laid.
    void Begin(const Raster& raster);
    /// Lays what a model puts in front: those of its triangles, with the places of its vertices, that face the eye and
    /// are drawn with depth. Models may be laid on several threads at once.
    void Lay(std::span<const Vec3> places, std::span<const uint32_t> facing);

    /// Whether a triangle is hidden by the crowd, its own model among it, at every pixel that the rasteriser might fill
    /// for it.
    bool Hide(const PlacedTriangle& triangle) const;

private:
    Vec2 half_;
    float snapReach_ = 0, depthReach_ = 0;
    Vec2i pixels_;
    /// For each pixel, row by row, how near at least what surely covers it lies: one over its distance, or 0.
    std::vector<float> nearness_;
    /// The rows that the models laid reach, [first, end), which alone need clearing for the next crowd.
    std::atomic<int> firstRow_ = 0, endRow_ = 0;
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
