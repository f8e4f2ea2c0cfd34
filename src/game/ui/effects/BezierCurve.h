#pragma once

#include "game/ui/effects/PathCurve.h"

namespace velmora {

/// One cubic segment over the first four points.
class BezierCurve : public PathCurve {
public:
    Vec3 Evaluate(float t) const override { return GetBezier(Remap(t)); }
    Vec3 GetBezier(float t) const;

private:
    size_t SegmentStride() const override { return 1; }
};

} // namespace velmora
