#pragma once

#include "engine/render/Mesh.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <tuple>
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
    Covers() = default;
    /// From the places of the model without its swell.
    Covers(std::span<const Geometry::Convex> convexes, std::span<const Vec3> places);
    /// The same, reusing what the last one took, since a crowd's covers are made again every frame.
    void Reset(std::span<const Geometry::Convex> convexes, std::span<const Vec3> places);

    /// Whether one shape hides the triangle that begins at `first` among the indices. Any shape hides what lies
    /// wholly behind its near side; the triangle's own shape hides it only when it is of the swollen copy, whose far
    /// side lies behind the shape wherever the shape is seen.
    bool Hides(size_t shape, size_t first, const PlacedTriangle& triangle, bool swollen, bool ownModel) const;
    size_t ShapeCount() const { return shapes_.size(); }
    /// The shape that the triangle beginning at `first` belongs to, or the count when none.
    size_t ShapeAt(size_t first) const;
    /// The box around a shape on the screen, and the distance of the farthest point of its near side.
    std::tuple<Vec2, Vec2, float> Reach(size_t shape) const {
        return {shapes_[shape].low, shapes_[shape].high, shapes_[shape].farthest};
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
    };

    void AddOutline(std::span<const Vec3> places);
    void AddCircles(Shape& shape) const;
    bool Within(const Shape& shape, Vec2 point) const;
    /// How far away the farthest point of the shape's near side is.
    float RimDistance(const Shape& shape, std::span<const Vec3> places) const;

    std::vector<Vec2> corners_, sorted_;
    /// For each corner, how far the edge that leaves it turns to a point that is just far enough within.
    std::vector<float> reaches_;
    std::vector<Shape> shapes_;
};

/// The shapes of a crowd of models, sorted by where they lie on the screen, so that one model's shapes can hide
/// another's triangles.
class CrowdCovers {
public:
    /// Each model's covers, or none for one whose shapes hide nothing. The cells of the last are reused.
    void Reset(std::span<const Covers* const> models, Vec2 pixels);

    /// Whether a triangle of the model numbered is hidden by one of the crowd's shapes, its own model's among them.
    bool Hide(size_t model, size_t first, const PlacedTriangle& triangle, bool swollen) const;

private:
    /// What tells at once that a shape cannot hide a triangle, and the shape.
    struct Entry {
        float farthest;
        Vec2 low, high;
        uint32_t model, shape;
    };

    std::span<const Covers* const> models_;
    Vec2 half_;
    Vec2i cells_;
    std::vector<std::vector<Entry>> grid_;
};

/// Whether the triangle that begins at an index is hidden.
using HiddenTest = std::function<bool(size_t first, const PlacedTriangle& triangle)>;

/// Appends to `kept` the triangles of `indices` that may wind as asked on the screen and that are not hidden, in
/// their order. Given the target's size in pixels, it also leaves out those that fill none of its pixels. Those too
/// near to edge-on for rounding to tell, and those reaching behind the eye, are kept, for the rasteriser to decide.
void KeepFacing(std::span<const Vec3> places, std::span<const uint32_t> indices, bool clockwise,
                std::vector<uint32_t>& kept, const HiddenTest& hidden = {}, std::optional<Vec2> pixels = {});

} // namespace engine
