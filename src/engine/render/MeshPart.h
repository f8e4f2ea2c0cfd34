#pragma once

#include "engine/core/Json.h"

namespace engine {

/// Each fills the cube from -0.5 to 0.5 and stands along y, except these: a Disc and a Quad lie flat and face
/// up; a Lathe turns its `points` ([radius, y], bottom to top) about y; a Prism is the outline `points`
/// ([x, y], all in sight of the origin) from z -0.5 to 0.5; a Tube runs through `points` ([x, y, z, radius]).
ENGINE_ENUM(Shape, Group, Sphere, Box, Cylinder, Capsule, Torus, Disc, Quad, Lathe, Prism, Tube);

/// One shape of a mesh, or a group of parts that share a pose.
struct MeshPart {
    Shape shape = Shape::Group;
    Vec3 at;
    Quat rot;
    Vec3 size{1, 1, 1};
    /// Handed down to the parts of a group; white when nobody names one.
    std::optional<Color> color;
    /// The colour blends to this towards the top, the rim of a Disc, the front of a Quad or the end of a Tube.
    std::optional<Color> fade;

    /// Cylinder: the width of the top as a fraction of the bottom's; 0 makes a cone.
    float top = 1;
    /// Torus and Disc: the width of the hole as a fraction of the whole.
    float hole = 0;
    /// Box: the radius of its edges. Prism: how far its faces bulge, as a fraction of its depth.
    float round = 0;
    /// Round shapes: how many degrees of the circle there are, centred on +z.
    float arc = 360;
    /// Sphere: the band that is kept, in degrees from -90 at the bottom to 90 at the top.
    Vec2 band{-90, 90};
    /// A fixed number of flat sides. Otherwise round shapes are as smooth as their size on screen needs.
    int facets = 0;
    std::vector<Vec4> points;
    /// Joins the points with a curve instead of straight lines.
    bool smooth = false;

    /// These three are handed down too. What glows is not shaded.
    bool glow = false;
    bool outline = true;
    /// The pose is then relative to that object.
    std::string bone;

    /// Adds a copy with x reversed.
    bool mirror = false;
    /// Spreads so many copies evenly around the y axis.
    int around = 1;
    /// Bends the parts of a group onto the front of an ellipsoid of this size, like paint on a face: x and y
    /// stay, and z becomes the height above its surface.
    std::optional<Vec3> wrap;
    std::vector<MeshPart> parts;

    ENGINE_FIELDS(shape, at, rot, size, color, fade, top, hole, round, arc, band, facets, points, smooth, glow, outline,
                  bone, mirror, around, wrap, parts);
    void ReadJson(const JsonReader& in);
};

} // namespace engine
