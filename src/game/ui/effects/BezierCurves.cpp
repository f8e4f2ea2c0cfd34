/*
 * Picks the segment from the whole part of the time and the place within it from the rest.
 */
#include "game/ui/effects/BezierCurves.h"

#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(BezierCurves);

Vec3 BezierCurves::Evaluate(float t) const {
    const auto start = static_cast<float>(SegmentAt(t));
    return GetBezier(start + Remap(t - start));
}

Vec3 BezierCurves::GetBezier(float t) const {
    // With two segments, t = 2 stays in segment 1 at local time 1, the chain's last point.
    const int segment = SegmentAt(t);
    const Vec3 point = Segment(3 * segment, t - static_cast<float>(segment));
    return space == Space::Self ? Owner().Position() + point : point;
}

} // namespace velmora
