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

/// Nothing when a vertex names a bone that was not posed, which leaves its triangles to the rasteriser.
void Project(const PosedMesh& mesh, const Mat4& view, Vec2 pixels, Places& places);

/// A triangle's corners as placed, with the box around them and the distance of the nearest.
struct PlacedTriangle {
    PlacedTriangle(Vec3 a, Vec3 b, Vec3 c);

    std::array<Vec3, 3> corners;
    Vec2 low, high;
    float nearest;
};

/// The closed convex shapes of a model, drawn solid and with depth before its outline. What lies well within the
/// outline of one on the screen, and wholly behind its near side, is hidden by it.
class Covers {
public:
    /// A row of the tiles of a target that a shape covers wholly: the tiles [first, last] of row y.
    struct Run {
        int y, first, last;
    };
    /// Pixels on a side of those tiles.
    static constexpr int kTile = 2;
    /// How many tiles a target of `pixels` has across and up, the last of each partly beyond it.
    static Vec2i TilesOf(Vec2 pixels) { return glm::max((Vec2i(pixels) + kTile - 1) / kTile, 1); }

    Covers() = default;
    /// From the places of the model without its swell, in a target of `pixels`.
    Covers(std::span<const Geometry::Convex> convexes, std::span<const Vec3> places, Vec2 pixels);
    /// The same, reusing what the last one took, since a crowd's covers are made again every frame.
    void Reset(std::span<const Geometry::Convex> convexes, std::span<const Vec3> places, Vec2 pixels);

    /// Whether a triangle of the swollen copy, beginning at `first` among the indices, lies wholly within the outline
    /// of its own shape: the copy's far side lies behind the shape wherever the shape is seen, whatever the distances.
    bool HidesItsSwollen(size_t first, const PlacedTriangle& triangle) const;
    size_t ShapeCount() const { return shapes_.size(); }
    /// The distance of the farthest point of a shape's near side, and the tiles that it covers.
    std::pair<float, std::span<const Run>> Reach(size_t shape) const {
        const Shape& it = shapes_[shape];
        return {it.farthest, std::span(runs_).subspan(it.firstRun, it.endRun - it.firstRun)};
    }

private:
    struct Shape {
        size_t firstIndex = 0, endIndex = 0;
        /// Its outline, anticlockwise, and the box around it.
        size_t firstCorner = 0, endCorner = 0;
        Vec2 low, high;
        float farthest = 0;
        /// A point of the outline's inside, and how far from it a point is surely within or surely not.
        Vec2 middle;
        float surelyWithin = 0, surelyNot = 0;
        size_t firstRun = 0, endRun = 0;
    };

    /// The shape that the triangle beginning at `first` belongs to, if any.
    const Shape* ShapeAt(size_t first) const;
    void AddOutline(std::span<const Vec3> places);
    void AddCircles(Shape& shape) const;
    void AddRuns(Shape& shape, Vec2 pixels);
    /// Where a row of points lies within the shape: from the first to the last, which may come before it.
    std::pair<float, float> SpanAt(const Shape& shape, float y) const;
    bool Within(const Shape& shape, Vec2 point) const;
    /// How far away the farthest point of the shape's near side is.
    float RimDistance(const Shape& shape, std::span<const Vec3> places) const;

    std::vector<Vec2> corners_, sorted_;
    /// For each corner, how far the edge that leaves it turns to a point that is just far enough within.
    std::vector<float> reaches_;
    std::vector<Shape> shapes_;
    std::vector<Run> runs_;
};

/// The shapes of a crowd of models laid over the target's tiles: each tile keeps the distance of the nearest shape
/// that covers it wholly, so that what lies behind several shapes side by side is hidden too.
class CrowdCovers {
public:
    /// Each model's covers, or none for one whose shapes hide nothing.
    void Reset(std::span<const Covers* const> models, Vec2 pixels);

    /// Whether a triangle of the model numbered is hidden by the crowd's shapes, its own model's among them.
    bool Hide(size_t model, size_t first, const PlacedTriangle& triangle, bool swollen) const;

private:
    std::span<const Covers* const> models_;
    Vec2 half_;
    Vec2i tiles_;
    /// For each tile, row by row, the distance of the nearest shape that covers it.
    std::vector<float> nearest_;
    /// The rows that the last shapes reached, which alone need clearing.
    int firstRow_ = 0, endRow_ = 0;
};

/// Whether the triangle that begins at an index is hidden.
using HiddenTest = std::function<bool(size_t first, const PlacedTriangle& triangle)>;

/// Appends to `kept` the triangles of `indices` that may wind as asked on the screen and that are not hidden, in
/// their order. Given the target's size in pixels, it also leaves out those that fill none of its pixels. Those too
/// near to edge-on for rounding to tell, and those reaching behind the eye, are kept, for the rasteriser to decide.
void KeepFacing(std::span<const Vec3> places, std::span<const uint32_t> indices, bool clockwise,
                std::vector<uint32_t>& kept, const HiddenTest& hidden = {}, std::optional<Vec2> pixels = {});

} // namespace engine
