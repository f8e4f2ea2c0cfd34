#pragma once

#include "game/utility/Prelude.h"

/// The level plane through the origin, as the camera's controls see it.
namespace velmora::Ground {

/// Negative when the ground lies behind the ray, and 0 when the ray runs parallel to it.
inline float DistanceAlong(const Ray& ray) {
    return Approximately(ray.direction.y, 0) ? 0 : -ray.origin.y / ray.direction.y;
}

inline Vec3 PointOn(const Ray& ray) {
    return ray.At(DistanceAlong(ray));
}

} // namespace velmora::Ground
