/*
 * Holds the cubic arithmetic and time remapping that the concrete paths build on. Followers
 * evaluate the path directly, while the samples that CreateCurve stores in res feed the debug
 * lines.
 */
#include "game/ui/effects/PathCurve.h"

#include "engine/core/DebugLines.h"

namespace velmora {

bool PathCurve::curveIsValid() const {
    const auto inRange = [](const CurveKey& key) { return key.value >= 0 && key.value <= 1; };
    return curve.keys.size() > 1 && std::ranges::all_of(curve.keys, inRange);
}

float PathCurve::maxT() const {
    return curveIsValid() ? curve.EndTime() - curve.keys.front().time : 1;
}

// Time counts from the first key: with that key at 2, t = 0.5 reads the curve at 2.5. Without a
// valid curve, t passes unchanged.
float PathCurve::Remap(float t) const {
    return curveIsValid() ? curve.Evaluate(curve.keys.front().time + t) : t;
}

// Yields p0 at 0 and p3 at 1; at 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
Vec3 PathCurve::GetBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 PathCurve::Segment(size_t first, float t) const {
    return GetBezierPoint(points.at(first), points.at(first + 1), points.at(first + 2), points.at(first + 3), t);
}

void PathCurve::CreateCurve() {
    res.clear();
    // Adding 3 on the left, rather than subtracting it from the unsigned size, keeps short lists
    // from wrapping around.
    for (size_t first = 0; first + 3 < points.size(); first += SegmentStride())
        for (int step = 0; step < steps; ++step)
            res.push_back(Owner().LocalToWorld(Segment(first, static_cast<float>(step) / static_cast<float>(steps))));
}

void PathCurve::OnLateUpdate() {
    if (DebugLines::drawn.Empty())
        return;
    const auto join = [](const std::vector<Vec3>& line, Color color) {
        for (size_t i = 1; i < line.size(); ++i)
            DebugLines::drawn.Invoke(line[i - 1], line[i], color, 0);
    };
    CreateCurve();
    if (showPointLine)
        join(points, kWhite);
    if (showCurveLine)
        join(res, {0, 1, 0, 1});
}

} // namespace velmora
