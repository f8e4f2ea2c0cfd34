#pragma once

#include "engine/render/MeshPart.h"

namespace engine {

/// The triangles of one shape, before its pose and size are applied. cross(b - a, c - a) points outwards.
struct Surface {
    struct Point {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        /// How far the colour has turned into the part's `fade`.
        float fade = 0;
    };

    /// `pixels` is how many a unit along each of the shape's axes covers on the screen. A flat shape that
    /// will be bent gets points inside as well.
    static Surface Cut(const MeshPart& part, Vec3 pixels, bool willBend);

    /// Leaves out a triangle that has no area, and turns the others to face along their points' normals.
    void AddTriangle(int a, int b, int c);
    /// Joins the last `rows` times `columns` points, which were added row by row.
    void JoinGrid(int rows, int columns);
    /// Gives each triangle points and a normal of its own.
    void Facet();

    std::vector<Point> points;
    std::vector<int> indices;
};

} // namespace engine
