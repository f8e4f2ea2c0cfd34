/*
 * Computes distances and projections, converts floats to and from half precision, and looks up
 * levels in experience tables. Everything is a pure function of its arguments. Both level lookups
 * count thresholds with the same search and differ in how they turn that count into a level.
 */
#include "game/utility/VLUtility_Math.h"

#include <algorithm>
#include <bit>

namespace velmora {
namespace VLUtility {
namespace {

template <class Exp> int ThresholdsReached(std::span<const Exp> accumulated, Exp exp) {
    if (accumulated.empty())
        throw std::invalid_argument("The experience table is empty.");
    // Counts the entries that are not above exp, so a threshold that is met exactly counts as
    // reached.
    return static_cast<int>(std::ranges::upper_bound(accumulated, exp) - accumulated.begin());
}

} // namespace

bool Approximately(Vec3 a, Vec3 b) {
    return engine::Approximately(a.x, b.x) && engine::Approximately(a.y, b.y) && engine::Approximately(a.z, b.z);
}

float DistanceToLine(const Ray& ray, Vec3 point) {
    return Length(glm::cross(ray.direction, point - ray.origin));
}

Vec3 ProjectPointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    const float length = Distance(lineStart, lineEnd);
    // A segment shorter than the limit is divided by 1 instead, which avoids a division by zero
    // and yields a point at or next to lineStart.
    const Vec3 direction = (lineEnd - lineStart) / (length > 1e-6f ? length : 1);
    return lineStart + direction * Clamp(glm::dot(direction, point - lineStart), 0.f, length);
}

float DistancePointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    return Distance(point, ProjectPointLine(point, lineStart, lineEnd));
}

Vec3 GetRayFloorIntersectionPoint(const Ray& ray) {
    // The factor is negative when the plane lies behind the origin, so the point can be behind the
    // ray.
    return ray.direction.y == 0 ? Vec3(ray.origin.x, 0, ray.origin.z) : ray.At(-ray.origin.y / ray.direction.y);
}

float Pow(float x, int n) {
    float power = 1;
    for (int i = 0; i < n; ++i)
        power *= x;
    return power;
}

uint16_t FloatToHalf(float value) {
    const auto bits = std::bit_cast<uint32_t>(value);
    const uint32_t sign = bits >> 16 & 0x8000;
    const uint32_t exponent = bits >> 23 & 0xFF;
    const uint32_t mantissa = bits & 0x7FFFFF;
    // This must come before the exponent tests, which would turn a NaN into infinity.
    if (std::isnan(value))
        return sign | 0x7FFF;
    if (exponent >= 143)
        return sign | 0x7C00;
    // The exponent bias is 127 in a float and 15 in a half, a difference of 112. For 1.0 the
    // exponent 127 becomes 15, which gives 0x3C00.
    if (exponent >= 113)
        return sign | (exponent - 112) << 10 | mantissa >> 13;
    // Too small for a normal half: the implicit leading 1 is made explicit and shifted into the
    // mantissa. Exponent 103 shifts by 23 and leaves 1, the smallest half.
    if (exponent >= 102)
        return sign | (mantissa | 0x800000) >> (126 - exponent);
    return sign;
}

float HalfToFloat(uint16_t half) {
    const uint32_t exponent = half >> 10 & 0x1F;
    const uint32_t mantissa = half & 0x3FF;
    // Exponent 0 covers zero and the subnormals, in steps of 2^-24. Exponent 31 maps to 255, which
    // keeps infinities and NaNs.
    const float magnitude = exponent == 0
                                ? static_cast<float>(mantissa) * 0x1p-24f
                                : std::bit_cast<float>((exponent == 31 ? 255 : exponent + 112) << 23 | mantissa << 13);
    return half & 0x8000 ? -magnitude : magnitude;
}

int GetLevelFromExp(std::span<const double> accumulated, double exp) {
    // Summed experience that falls a rounding error short of a threshold has reached it.
    constexpr double kTolerance = 1e-6;
    const int reached = ThresholdsReached(accumulated, exp + kTolerance);
    // Experience below the first entry still gives level 1. The search comes first because it
    // throws for an empty table, before entry 0 is read.
    return exp <= accumulated[0] ? 1 : reached;
}

int GetLevelFromExp(std::span<const int64_t> accumulated, int64_t exp) {
    // With 100, 300, 600, experience 99 gives level 1 and 100 gives level 2; 600 would give 4 and
    // is held at 3.
    return std::min(ThresholdsReached(accumulated, exp) + 1, static_cast<int>(accumulated.size()));
}

} // namespace VLUtility

double MathfDouble::Max(double a, double b, std::span<const double> more) {
    double largest = Max(a, b);
    for (const double value : more)
        largest = Max(largest, value);
    return largest;
}

} // namespace velmora
