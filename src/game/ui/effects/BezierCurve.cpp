/*
 * Samples its one segment, converting the result to world space when the points are local.
 */
#include "game/ui/effects/BezierCurve.h"

#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(BezierCurve);

Vec3 BezierCurve::GetBezier(float t) const {
    return space == Space::Self ? Owner().LocalToWorld(Segment(0, t)) : Segment(0, t);
}

} // namespace velmora
