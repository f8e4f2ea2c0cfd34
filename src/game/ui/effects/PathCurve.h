#pragma once

#include "engine/core/Curve.h"
#include "game/services/effects/Space.h"

namespace velmora {

/// A way through space, shaped by control points, for a CurveRunner to follow.
class PathCurve : public Component {
public:
    std::vector<Vec3> points{{0, 0, -1}, {0, 0, 0}, {0, 0, 1}, {0, 0, 2}};
    Space space = Space::World;
    /// Remaps the time. It counts only with two keys or more, all of them between 0 and 1.
    Curve curve = Curve::Linear(0, 0, 1, 1);
    bool showPointLine = false;
    bool showCurveLine = true;
    /// Samples in each unit of time.
    int steps = 10;
    /// The way as sampled by CreateCurve, in the world.
    std::vector<Vec3> res;

    ENGINE_FIELDS(points, space, curve, showPointLine, showCurveLine, steps);

    bool curveIsValid() const;
    float maxT() const;
    virtual Vec3 Evaluate(float t) const = 0;
    void CreateCurve();
    /// Draws its debug lines while a tool listens for them.
    void OnLateUpdate() override;

    static Vec3 GetBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

protected:
    float Remap(float t) const;
    /// The cubic through the four points from `first` on, in the points' own space.
    Vec3 Segment(size_t first, float t) const;
    /// How far the first points of two neighbouring segments are apart.
    virtual size_t SegmentStride() const = 0;
};

} // namespace velmora
