#pragma once

#include "game/ui/effects/PathCurve.h"

namespace velmora {

/// A chain of cubic segments that share their end points; each takes one unit of time. In its own space it moves with
/// its object, but does not turn or scale with it.
class BezierCurves : public PathCurve {
public:
    int curveCount() const { return (static_cast<int>(points.size()) - 1) / 3; }
    Vec3 Evaluate(float t) const override;
    Vec3 GetBezier(float t) const;

private:
    int SegmentAt(float t) const { return std::max(std::min(FloorToInt(t), curveCount() - 1), 0); }
    size_t SegmentStride() const override { return 3; }
};

} // namespace velmora
