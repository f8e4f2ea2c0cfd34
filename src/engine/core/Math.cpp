/*
 * Computes scalar, vector and rotation helpers on top of glm, with no shared state. The integer
 * conversions all end in TruncateToInt, and the periodic functions build on Repeat. Zero vectors
 * are caught before they can be divided by their length.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace engine {

int TruncateToInt(double value) {
    // NaN passes through Clamp, since its comparisons are false, so it is tested first. A double
    // holds both int limits exactly, so the cast stays in range: 3e9 gives 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, INT_MIN, INT_MAX));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

bool Approximately(float a, float b) {
    // The floor lets values next to zero, where a relative bound shrinks to nothing, count as equal.
    constexpr float kFloor = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kFloor);
}

float Repeat(float value, float length) {
    // Rounding down wraps negative values upward: -30 with length 360 gives -30 + 360 = 330. The
    // clamp catches rounding at the ends.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.f, length) : 0;
}

float PingPong(float value, float length) {
    // A triangle wave of period 2 * length: for value 4 and length 3, Repeat gives 4, and 3 - |4 -
    // 3| = 2.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.f, to - from) * maxStep;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350, Repeat gives 340, which becomes -20. Exactly 180 stays positive.
    return turn > 180 ? turn - 360 : turn;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for 0 prevents a division by zero when maxStep is negative.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    // A zero vector has no direction to turn, and nearly parallel ones have hardly any turn
    // between them, so a straight blend serves.
    if (start == kZero || end == kZero || glm::dot(start, end) > 0.99999f)
        return Lerp(from, to, t);
    Vec3 axis = Normalized(glm::cross(start, end));
    // Opposite vectors have no cross product; the up axis of a view along the start is
    // perpendicular to it.
    if (axis == kZero)
        axis = LookRotation(start) * kUp;
    return AngleAxis(Angle(start, end) * Clamp01(t), axis) * start * Lerp(Length(from), Length(to), t);
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(glm::dot(a, b) / lengths, -1.f, 1.f)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // With the axis up, +z to +x is +90 and the reverse is -90; opposite vectors give +180.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The third column is where +z ends up, so it holds pitch and yaw. Roll comes from the heights
    // of the turned x and y axes, which both vanish when looking straight up or down.
    Vec3 radians(std::asin(Clamp(-m[2].y, -1.f, 1.f)), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (std::abs(m[2].y) > 0.999999f)
        radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
    const auto wrap = [](float angle) {
        // An angle a hair below zero through rounding becomes about 0 rather than nearly 360; -90
        // becomes 270.
        return angle < -1e-6f ? angle * kRadToDeg + 360 : std::abs(angle) * kRadToDeg;
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == kZero)
        return kNoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // When up is parallel to forward, world x without its part along forward serves as right,
    // unless forward is itself close to x.
    if (right == kZero)
        right = std::abs(forward.x) < 0.9f ? Normalized(kRight - forward * forward.x)
                                           : Normalized(glm::cross(kUp, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the dot
    // product is the cosine of half the angle, hence the 2.
    return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f)) * kRadToDeg;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace engine
