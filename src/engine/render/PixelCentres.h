#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cmath>

namespace engine::pixel {

// The sums that place a triangle's edges among the pixels' centres, shared by the culling of what is too small and of
// what is hidden.

inline float Spread(Vec2 edge) {
    return std::abs(edge.x) + std::abs(edge.y);
}

inline float Turn(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// A triangle's corners in pixels from the centre of the first pixel of a target of `half` times two pixels.
inline std::array<Vec2, 3> FromFirstPixel(const std::array<Vec3, 3>& corners, Vec2 half) {
    return {Vec2(corners[0]) + half - 0.5f, Vec2(corners[1]) + half - 0.5f, Vec2(corners[2]) + half - 0.5f};
}

} // namespace engine::pixel
