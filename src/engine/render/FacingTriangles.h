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

/// The closed convex shapes of a model, drawn solid and with depth before its outline: the far side of the outline's
/// swollen copy lies behind a shape wherever it lies within the shape's outline on the screen.
class Covers {
public:
    Covers() = default;
    /// From the places of the model without its swell.
    Covers(std::span<const Geometry::Convex> convexes, std::span<const Vec3> places);
    /// The same, reusing what the last one took, since a crowd's covers are made again every frame.
    void Reset(std::span<const Geometry::Convex> convexes, std::span<const Vec3> places);

    /// Whether a triangle of the swollen copy, beginning at `first` among the indices, lies wholly within the outline
    /// of its own shape: the copy's far side lies behind the shape wherever the shape is seen, whatever the distances.
    bool HidesItsSwollen(size_t first, const PlacedTriangle& triangle) const;
    size_t ShapeCount() const { return shapes_.size(); }

private:
    struct Shape {
        size_t firstIndex = 0, endIndex = 0;
        /// Its outline, anticlockwise.
        size_t firstCorner = 0, endCorner = 0;
        /// A point of the outline's inside, and how far from it a point is surely within or surely not.
        Vec2 middle;
        float surelyWithin = 0, surelyNot = 0;
    };

    /// The shape that the triangle beginning at `first` belongs to, if any.
    const Shape* ShapeAt(size_t first) const;
    void AddOutline(std::span<const Vec3> places);
    void AddCircles(Shape& shape) const;
    bool Within(const Shape& shape, Vec2 point) const;

    std::vector<Vec2> corners_, sorted_;
    /// For each corner, how far the edge that leaves it turns to a point that is just far enough within.
    std::vector<float> reaches_;
    std::vector<Shape> shapes_;
};

/// What a crowd of models draws with depth, laid over the target's pixels: each pixel keeps how near at least the
/// nearest of the triangles lies that surely covers its centre, so that what lies behind is hidden wherever it would
/// be drawn, whatever the shapes, and however many models hide it between them.
class CrowdCovers {
public:
    /// What one model of the crowd puts in front.
    struct Model {
        /// Its round and boxy shapes, or none, which are read only for its own outline, once they are made.
        const Covers* covers = nullptr;
        /// The places of its vertices, and those of its triangles that face the eye and are drawn with depth.
        std::span<const Vec3> places;
        std::span<const uint32_t> facing;
    };

    /// Makes room for a crowd of `count` models in the target, and clears what the last crowd laid.
    void Begin(size_t count, const Raster& raster);
    /// Lays the model numbered, which is read until the next Begin. Models may be laid on several threads at once.
    void Lay(size_t model, const Model& it);

    /// Whether a triangle of the model numbered is hidden by the crowd, its own model among it, at every pixel that
    /// the rasteriser might fill for it.
    bool Hide(size_t model, size_t first, const PlacedTriangle& triangle, bool swollen) const;

private:
    std::vector<const Covers*> covers_;
    Vec2 half_;
    float snapReach_ = 0, depthReach_ = 0;
    Vec2i pixels_;
    /// For each pixel, row by row, how near at least what surely covers it lies: one over its distance, or 0.
    std::vector<float> nearness_;
    /// The rows that the models laid reach, [first, end), which alone need clearing for the next crowd.
    std::atomic<int> firstRow_ = 0, endRow_ = 0;
};

/// Whether the triangle that begins at an index is hidden.
using HiddenTest = std::function<bool(size_t first, const PlacedTriangle& triangle)>;

/// Appends to `kept` the triangles of `indices` that may wind as asked on the screen and that are not hidden, in
/// their order. Given the target, it also leaves out those that fill none of its pixels. Those too near to edge-on for
/// rounding to tell, and those reaching behind the eye, are kept, for the rasteriser to decide.
void KeepFacing(std::span<const Vec3> places, std::span<const uint32_t> indices, bool clockwise,
                std::vector<uint32_t>& kept, const HiddenTest& hidden = {}, std::optional<Raster> raster = {});

/// Appends to `kept` those of `triangles`, which KeepFacing kept, that are not hidden, in their order; `first` counts
/// among them. Those reaching behind the eye are kept.
void KeepUnhidden(std::span<const Vec3> places, std::span<const uint32_t> triangles, std::vector<uint32_t>& kept,
                  const HiddenTest& hidden);

} // namespace engine
