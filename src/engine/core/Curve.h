#pragma once

#include "engine/core/Json.h"

namespace engine {

ENGINE_ENUM(WrapMode, Clamp, Loop, PingPong);

/// One point of a Curve. Content writes [time, value], [time, value, inTangent, outTangent] or an object.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    /// How far the tangents reach into the neighbouring segments; a third gives a Hermite segment.
    float inWeight = 1.f / 3;
    float outWeight = 1.f / 3;

    ENGINE_FIELDS(time, value, inTangent, outTangent, inWeight, outWeight);
    void ReadJson(const JsonReader& in);
};

/// A function of time through keys, exact at each key. Content writes a number (a constant), a list of
/// keys, or {keys, preWrap, postWrap}. Keys written as [time, value] are joined by straight lines.
struct Curve {
    /// Sorted by time.
    std::vector<CurveKey> keys;
    WrapMode preWrap = WrapMode::Clamp;
    WrapMode postWrap = WrapMode::Clamp;

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// A curve without keys gives 0.
    float Evaluate(float time) const;
    void AddKey(const CurveKey& key);
    bool Empty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    ENGINE_FIELDS(keys, preWrap, postWrap);
    void ReadJson(const JsonReader& in);
};

} // namespace engine
