#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/DrawOrder.h"

namespace engine {

/// What a graphic paints with: it takes shapes in the object's own plane and adds them to a draw list, placed, faded
/// and clipped as the object's ancestors say.
class Painter {
public:
    static void Paint(DrawList& list, const DrawOrder::Entry& entry);

    /// For the shapes that follow. No texture paints plain colour.
    void Use(const Texture* texture, const Material* material = nullptr);
    void Cut(const DrawHole& hole) { state_.hole = hole; }

    /// `edge` is where a shape in a distance field ends.
    void Box(const Area& area, const Area& uv, Color color, float edge = 0);
    /// The triangle between the centre of a box and two points, given as fractions of the box.
    void Wedge(const Area& area, const Area& uv, Color color, Vec2 from, Vec2 to);

private:
    Painter(DrawList& list, const DrawOrder::Entry& entry);

    Vec3 ToWorld(Vec2 point) const { return origin_ + right_ * point.x + up_ * point.y; }

    DrawList& list_;
    DrawState state_;
    float alpha_;
    Vec3 origin_;
    Vec3 right_;
    Vec3 up_;
};

} // namespace engine
