/*
 * Evaluates curves made of cubic Bezier segments between keys, and reads them from JSON. Evaluate
 * wraps the time into the range of the keys, finds the segment by binary search and hands it to
 * EvaluateSegment. The search needs keys in order of time, which is why AddKey inserts in order
 * and ReadJson checks it.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace engine {
namespace {

float Bezier(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

/// The curve parameter at which a weighted segment has covered the given share of its time.
float WeightedParameter(float share, float outWeight, float inWeight) {
    // Time rises with the parameter while both weights lie between 0 and 1, so halving the
    // interval closes in on the answer; 24 halvings leave about 6e-8.
    float low = 0;
    float high = 1;
    for (int i = 0; i < 24; ++i) {
        const float middle = (low + high) / 2;
        (Bezier(0, outWeight, 1 - inWeight, 1, middle) < share ? low : high) = middle;
    }
    return (low + high) / 2;
}

float EvaluateSegment(const CurveKey& from, const CurveKey& to, float time) {
    // An infinite tangent on either side makes a step: the earlier value holds until the next key.
    if (time == from.time || std::isinf(from.outTangent) || std::isinf(to.inTangent))
        return from.value;
    const float span = to.time - from.time;
    float t = (time - from.time) / span;
    // With both weights at a third, time runs evenly with the parameter, so the share of time
    // serves as it is and the search is spared.
    if (from.outWeight != CurveKey{}.outWeight || to.inWeight != CurveKey{}.inWeight)
        t = WeightedParameter(t, from.outWeight, to.inWeight);
    return Bezier(from.value, from.value + from.outTangent * from.outWeight * span,
                  to.value - to.inTangent * to.inWeight * span, to.value, t);
}

float SlopeBetween(const CurveKey& from, const CurveKey& to) {
    // Two keys at the same time get a slope of 0 instead of a division by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

} // namespace

void CurveKey::ReadJson(const JsonReader& in) {
    if (!in.IsArray())
        return ReadFields(in, *this);
    const auto numbers = in.As<std::array<float, 4>>();
    *this = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Curve Curve::Constant(float value) {
    return {{{0, value}}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve = EaseInOut(startTime, startValue, endTime, endValue);
    curve.keys[0].outTangent = curve.keys[1].inTangent = SlopeBetween(curve.keys[0], curve.keys[1]);
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The tangents stay at 0, so the curve is level at both ends.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    const float start = keys.front().time;
    const float end = keys.back().time;
    const WrapMode wrap = time < start ? preWrap : time > end ? postWrap : WrapMode::Clamp;
    if (wrap != WrapMode::Clamp)
        time = start + (wrap == WrapMode::Loop ? Repeat : PingPong)(time - start, end - start);
    // Written as a negation so that a NaN time also ends here, and does not reach the search
    // below.
    if (!(time > start))
        return keys.front().value;
    if (time >= end)
        return keys.back().value;
    // The time now lies strictly between the first and last key, so a key exists on both sides.
    // Where several keys share a time, the last of them begins the segment.
    const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    return EvaluateSegment(*(next - 1), *next, time);
}

void Curve::AddKey(const CurveKey& key) {
    keys.insert(std::ranges::upper_bound(keys, key.time, {}, &CurveKey::time), key);
}

void Curve::ReadJson(const JsonReader& in) {
    if (in.IsNumber()) {
        *this = Constant(in.As<float>());
        return;
    }
    if (in.IsObject())
        ReadFields(in, *this);
    else
        keys = in.As<std::vector<CurveKey>>();
    if (!std::ranges::is_sorted(keys, {}, &CurveKey::time))
        in.Reject("the keys are not in order of time");

    const JsonReader list = in.Find("keys").value_or(in);
    for (size_t i = 0; list.IsArray() && i < keys.size(); ++i) {
        // Only keys written as [time, value] get their tangents here, once both neighbours are
        // known. For [0, 0], [2, 4], [3, 4] the middle key gets 2 coming in and 0 going out.
        if (!list.At(i).IsArray() || list.At(i).Size() != 2)
            continue;
        keys[i].inTangent = i > 0 ? SlopeBetween(keys[i - 1], keys[i]) : 0;
        keys[i].outTangent = i + 1 < keys.size() ? SlopeBetween(keys[i], keys[i + 1]) : 0;
    }
}

} // namespace engine
