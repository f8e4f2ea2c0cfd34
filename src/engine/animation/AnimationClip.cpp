/*
 * Reads animation tracks from JSON and evaluates them at a time. Reading checks the keys and works
 * out the inner keys' slopes once, and Sample and Bounds rely on both. The first and last key keep
 * a slope of zero, so a smooth track starts and ends at rest.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {

using TrackKey = AnimationTrack::Key;

/// Flat where the value turns round, so that a pose is reached but never passed.
Vec4 SmoothSlope(const TrackKey& before, const TrackKey& key, const TrackKey& after) {
    const Vec4 in = (key.value - before.value) / std::max(key.time - before.time, 1e-5f);
    const Vec4 out = (after.value - key.value) / std::max(after.time - key.time, 1e-5f);
    Vec4 slope;
    // The harmonic mean of both slopes, per component: 1 and 3 give 2 * 1 * 3 / 4 = 1.5. Opposite
    // signs or a zero give 0, which also avoids dividing by zero.
    for (int i = 0; i < 4; ++i)
        slope[i] = in[i] * out[i] > 0 ? 2 * in[i] * out[i] / (in[i] + out[i]) : 0;
    return slope;
}

} // namespace

void AnimationTrack::Key::ReadJson(const JsonReader& in) {
    time = in.At(0).As<float>();
    const JsonReader written = in.At(1);
    if (written.IsString()) {
        const auto color = written.As<Color>();
        value = {color.r, color.g, color.b, color.a};
    } else {
        value = written.IsBool() ? Vec4(written.AsBool()) : written.As<Vec4>();
    }
}

void AnimationTrack::ReadJson(const JsonReader& in) {
    ReadFields(in, *this);
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time))
        in.Reject("a track needs keys, in order of time");
    // Blending would switch the object where the value crosses 0.5, between two keys, instead of
    // at the key.
    if (property == "active")
        blend = KeyBlend::step;
    for (size_t i = 1; i + 1 < keys.size(); ++i)
        keys[i].slope = SmoothSlope(keys[i - 1], keys[i], keys[i + 1]);
}

Vec4 AnimationTrack::Sample(float time) const {
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin())
        return next->value;
    // `from` is the last key at or before the time, so with equal key times the later one counts,
    // and the span below is above zero.
    const Key& from = *(next - 1);
    if (next == keys.end() || blend == KeyBlend::step)
        return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    if (blend == KeyBlend::linear)
        return LerpUnclamped(from.value, next->value, t);
    // A cubic Hermite curve. With zero slopes only SmoothStep remains: from 0 to 10 at t = 0.25 it
    // gives 1.5625.
    return LerpUnclamped(from.value, next->value, SmoothStep(t)) +
           (from.slope * (1 - t) - next->slope * t) * (t * (1 - t) * span);
}

std::pair<Vec4, Vec4> AnimationTrack::Bounds() const {
    Vec4 least = keys.front().value;
    Vec4 greatest = least;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        // Between two smooth keys the slopes add at most a quarter of the span times the steeper slope.
        const Vec4 bulge = blend == KeyBlend::smooth
                               ? glm::max(glm::abs(from.slope), glm::abs(to.slope)) * ((to.time - from.time) / 4)
                               : Vec4(0);
        // On a smooth track a steeper slope of 2 over a span of 1 widens the range by 0.5 on both
        // sides.
        least = glm::min(least, glm::min(from.value, to.value) - bulge);
        greatest = glm::max(greatest, glm::max(from.value, to.value) + bulge);
    }
    return {least, greatest};
}

const AnimationClip* AnimationSet::Find(std::string_view clipName) const {
    const auto found = std::ranges::find(clips, clipName, &AnimationClip::name);
    return found != clips.end() ? &*found : nullptr;
}

} // namespace engine
