/*
 * Moves two layers of clips through time and writes the resulting pose. Advance steps both layers,
 * which may send events and start a following clip, then Pose samples the body, fades it, adds the
 * overlay and applies the sum through the rig. BoundLayer rebuilds the rig and rewinds once
 * animations has changed, so Play, Advance and the queries call it before they use a layer.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"
#include "engine/scene/Templates.h"

namespace engine {

ENGINE_COMPONENT(Animator);

namespace {

constexpr float kFadeToNextClip = 0.1f;

} // namespace

float Animator::Layer::ClipTime() const {
    return clip && clip->loop ? Repeat(time, clip->length) : time;
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    return animations ? animations->Find(name) : nullptr;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Layer& playing = BoundLayer(layer);
    const AnimationClip* clip = FindClip(state);
    if (!clip)
        return;
    playing.clip = clip;
    playing.time = normalizedTime * clip->length;
    if (layer == 0)
        fadeLeft_ = 0;
    settled_ = false;
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    Play(state, layer);
    // Only the body fades. An empty pose_ means that nothing was posed since the last rewind, so
    // there is nothing to fade from. The name is looked up again because Play does not report an
    // unknown one.
    if (layer != 0 || pose_.empty() || !FindClip(state))
        return;
    fadeFrom_ = pose_;
    fadeLength_ = fadeLeft_ = seconds;
}

void Animator::Rewind() {
    layers_ = {};
    pose_.clear();
    if (animations && !animations->clips.empty())
        Play(animations->initial.empty() ? animations->clips.front().name : animations->initial);
    fadeLeft_ = 0;
    settled_ = false;
}

void Animator::SetLayerWeight(int layer, float weight) {
    BoundLayer(layer).weight = Clamp01(weight);
}

const AnimationClip* Animator::CurrentClip(int layer) {
    return BoundLayer(layer).clip;
}

float Animator::CurrentLength(int layer) {
    const AnimationClip* clip = CurrentClip(layer);
    return clip ? clip->length : 0;
}

float Animator::NormalizedTime(int layer) {
    const float length = CurrentLength(layer);
    return length > 0 ? layers_[layer].time / length : 1;
}

void Animator::Advance(float seconds) {
    BoundLayer(0);
    // Counted down before the steps, so a fade that a step starts keeps its full length this
    // frame.
    fadeLeft_ -= seconds;
    for (Layer& layer : layers_)
        Step(layer, seconds);
    if (!settled_)
        Pose();
}

void Animator::OnAnimate() {
    Advance((unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * speed);
}

Animator::Layer& Animator::BoundLayer(int layer) {
    if (bound_ != animations) {
        // The old objects go back to rest first, or the new rig would take a half-played pose as
        // their rest pose.
        rig_.Sample(nullptr, 0, pose_);
        rig_.Apply(pose_);
        // Set before Rewind, whose Play comes back here and would otherwise bind without end.
        bound_ = animations;
        rig_ = bound_ ? AnimationRig(Owner(), bound_->clips) : AnimationRig();
        Rewind();
    }
    return layers_.at(layer);
}

void Animator::Step(Layer& layer, float seconds) {
    const AnimationClip* clip = layer.clip;
    const float from = layer.ClipTime();
    const bool hadEnded = layer.HasEnded();
    layer.time += seconds;
    // Also covers a layer without a clip, so clip is not null from here on.
    if (hadEnded)
        return;

    // A receiver may start another state, so the layer is not read again after the events.
    const bool reachedEnd = from + seconds >= clip->length;
    // Done before the events, so that a state chosen by a receiver replaces this one.
    if (reachedEnd && !clip->loop && !clip->next.empty())
        CrossFade(clip->next, kFadeToNextClip, static_cast<int>(&layer - layers_.data()));
    if (clip->events.empty())
        return;
    // A receiver may change animations, and rebinding could then free the clip whose events are
    // being sent.
    const std::shared_ptr<const AnimationSet> keepAlive = bound_;
    AnimationRig::SendEvents(Object(), *clip, from, reachedEnd ? INFINITY : from + seconds);
    // A 2 second loop stepped by 0.3 from 1.9 sends the events from 1.9 to the end, then those in
    // [0, 0.2).
    if (reachedEnd && clip->loop)
        AnimationRig::SendEvents(Object(), *clip, 0, from + seconds - clip->length);
}

void Animator::Pose() {
    const auto [body, overlay] = layers_;
    settled_ = body.HasEnded() && overlay.HasEnded() && fadeLeft_ <= 0;

    rig_.Sample(body.clip, body.ClipTime(), pose_);
    if (fadeLeft_ > 0)
        AnimationRig::Blend(pose_, fadeFrom_, SmoothStep(fadeLeft_ / fadeLength_));
    if (overlay.weight > 0 && !overlay.HasEnded()) {
        static AnimationRig::Pose combined, added;
        // The overlay goes on a copy, so that pose_ stays the body's alone for a later CrossFade
        // to start from.
        combined = pose_;
        rig_.Sample(overlay.clip, overlay.ClipTime(), added);
        AnimationRig::Add(combined, added, overlay.weight);
        rig_.Apply(combined);
    } else {
        rig_.Apply(pose_);
    }
    if (body.clip)
        rig_.ApplyProperties(*body.clip, body.ClipTime());
}

} // namespace engine
