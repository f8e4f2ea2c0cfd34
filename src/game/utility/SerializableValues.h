#pragma once

#include "engine/core/Curve.h"
#include "game/utility/Prelude.h"

// The stored forms of the engine's value types, for skill data, the battle log and the binary serializer. They are
// written as objects with these members; content may also use the engine's short forms, such as [x, y, z].
namespace velmora {

struct sVector2 {
    float x = 0;
    float y = 0;

    sVector2() = default;
    sVector2(float x, float y) : x(x), y(y) {}
    sVector2(Vec2 v) : x(v.x), y(v.y) {}
    Vec2 ToVector2() const { return {x, y}; }

    ENGINE_FIELDS(x, y);
    void ReadJson(const JsonReader& in) { *this = in.As<Vec2>(); }
};

struct sVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    sVector3() = default;
    sVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    sVector3(Vec3 v) : x(v.x), y(v.y), z(v.z) {}
    Vec3 ToVector3() const { return {x, y, z}; }

    ENGINE_FIELDS(x, y, z);
    void ReadJson(const JsonReader& in) { *this = in.As<Vec3>(); }
};

struct sColor {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    sColor() = default;
    sColor(Color c) : r(c.r), g(c.g), b(c.b), a(c.a) {}
    Color ToColor() const { return {r, g, b, a}; }

    ENGINE_FIELDS(r, g, b, a);
    void ReadJson(const JsonReader& in) { *this = in.As<Color>(); }
};

/// Its short form is a list of three Euler angles.
struct sQuaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    sQuaternion() = default;
    sQuaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    sQuaternion(Quat q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    Quat ToQuaternion() const { return {w, x, y, z}; }
    Quat ToFixQuaternion() const { return ToQuaternion(); }

    ENGINE_FIELDS(x, y, z, w);
    void ReadJson(const JsonReader& in);
};

/// Which of a key's two weights count.
ENGINE_ENUM(WeightedMode, None, In, Out, Both);

struct sKeyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    float inWeight = 0;
    float outWeight = 0;
    WeightedMode weightedMode = WeightedMode::None;

    sKeyframe() = default;
    sKeyframe(const CurveKey& key);
    CurveKey ToKeyframe() const;

    ENGINE_FIELDS(time, value, inTangent, outTangent, inWeight, outWeight, weightedMode);
};

struct sAnimationCurve {
    std::vector<sKeyframe> keys;
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    sAnimationCurve() = default;
    sAnimationCurve(const Curve& curve) { InitWithCurve(curve); }
    void InitWithCurve(const Curve& curve);
    Curve ToAnimationCurve() const;

    ENGINE_FIELDS(keys, preWrapMode, postWrapMode);
    void ReadJson(const JsonReader& in);
};

} // namespace velmora
