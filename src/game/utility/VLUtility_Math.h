#pragma once

#include "game/utility/Prelude.h"

#include <span>

namespace velmora {
namespace VLUtility {

bool Approximately(Vec3 a, Vec3 b);
/// The ray's direction must be of unit length.
float DistanceToLine(const Ray& ray, Vec3 point);
/// The point of a segment that is nearest to `point`, and the distance to it.
Vec3 ProjectPointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);
float DistancePointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);
/// Where the ray's line meets the plane y = 0; a level ray gives the point below its origin.
Vec3 GetRayFloorIntersectionPoint(const Ray& ray);
/// 1 unless `n` is positive.
float Pow(float x, int n);

/// IEEE half precision. The mantissa is cut off, not rounded.
uint16_t FloatToHalf(float value);
float HalfToFloat(uint16_t half);

/// Entry i of the ascending table is the experience at which level i + 1 begins. An empty table throws.
int GetLevelFromExp(std::span<const double> accumulated, double exp);
/// Here entry i is the experience at which level i + 1 ends.
int GetLevelFromExp(std::span<const int64_t> accumulated, int64_t exp);

} // namespace VLUtility

namespace MathfDouble {

/// The second when they are not ordered.
inline double Max(double a, double b) {
    return a > b ? a : b;
}
double Max(double a, double b, std::span<const double> more);

} // namespace MathfDouble
} // namespace velmora
