#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <numbers>

// Y is up, +z forward, +x right; yaw runs from +z toward +x. Angles are in degrees. Vectors start as
// zero and rotations as the identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Unlike std::clamp, accepts a reversed range.
template <class T> constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 1 ? 1 : value > 0 ? value : 0;
}
template <class T> constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T> constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// Conversions that are defined for every input: they saturate, and NaN gives 0.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);

bool Approximately(float a, float b);
/// The value wrapped into [0, length].
float Repeat(float value, float length);
float PingPong(float value, float length);
float MoveTowards(float from, float to, float maxStep);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

inline float SqrLength(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}
inline float SqrLength(Vec3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
inline float Length(Vec2 v) {
    return std::sqrt(SqrLength(v));
}
inline float Length(Vec3 v) {
    return std::sqrt(SqrLength(v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}

/// A vector too short to have a direction gives zero.
template <glm::length_t N> glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}
template <glm::length_t N> glm::vec<N, float> ClampLength(glm::vec<N, float> v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Turns the direction and blends the length; opposite vectors turn about the vertical when they can.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Roll about z, then pitch about x, then yaw about y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that points +z along `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale);

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

} // namespace engine
