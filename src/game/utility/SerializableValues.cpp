/*
 * Converts rotations, curve keys and curves between the engine's types and their stored forms.
 * Each ReadJson chooses by the shape of the JSON: a short form is read as the engine's type and
 * converted, anything else is read field by field.
 */
#include "game/utility/SerializableValues.h"

namespace velmora {

void sQuaternion::ReadJson(const JsonReader& in) {
    if (in.IsArray())
        *this = in.As<Quat>();
    else
        ReadFields(in, *this);
}

// Marked as Both so that ToKeyframe hands both weights back.
sKeyframe::sKeyframe(const CurveKey& key)
    : time(key.time), value(key.value), inTangent(key.inTangent), outTangent(key.outTangent), inWeight(key.inWeight),
      outWeight(key.outWeight), weightedMode(WeightedMode::Both) {}

CurveKey sKeyframe::ToKeyframe() const {
    // A weight that the mode leaves out keeps CurveKey's own default. With In, a stored outWeight
    // of 0.5 is ignored.
    CurveKey key{time, value, inTangent, outTangent};
    if (weightedMode == WeightedMode::In || weightedMode == WeightedMode::Both)
        key.inWeight = inWeight;
    if (weightedMode == WeightedMode::Out || weightedMode == WeightedMode::Both)
        key.outWeight = outWeight;
    return key;
}

void sAnimationCurve::InitWithCurve(const Curve& curve) {
    keys.assign(curve.keys.begin(), curve.keys.end());
    preWrapMode = curve.preWrap;
    postWrapMode = curve.postWrap;
}

Curve sAnimationCurve::ToAnimationCurve() const {
    Curve curve{.preWrap = preWrapMode, .postWrap = postWrapMode};
    for (const sKeyframe& key : keys)
        curve.AddKey(key.ToKeyframe());
    return curve;
}

void sAnimationCurve::ReadJson(const JsonReader& in) {
    if (in.IsArray() || in.IsNumber())
        InitWithCurve(in.As<Curve>());
    else
        ReadFields(in, *this);
}

} // namespace velmora
