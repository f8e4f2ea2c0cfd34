/*
 * Runs one clip's time, calls the hooks of the stretches it crosses, then poses the objects and
 * sends the clip's events. A hook may move time_, so RunClips reports how far the frame really
 * ran: the events go by that, the pose by time_.
 */
#include "engine/animation/Timeline.h"

#include "engine/core/Time.h"
#include "engine/scene/Templates.h"

namespace engine {

ENGINE_COMPONENT(Timeline);

void Timeline::Play() {
    if (!rig_)
        rig_.emplace(Owner(), std::span(&Require(clip), 1));
    clips_ = Owner().GetComponentsInChildren<TimelineClip>(true);
    playing_ = true;
    Pose();
}

void Timeline::SetTime(float seconds) {
    time_ = std::max(seconds, 0.f);
    sought_ = true;
}

void Timeline::OnAnimate() {
    if (!playing_)
        return;
    const float from = time_;
    time_ += unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    const float to = RunClips(from);
    const bool ended = to >= clip->length && !sought_;
    playing_ = playing_ && !ended;
    Pose();
    AnimationRig::SendEvents(Object(), *clip, from, ended ? INFINITY : to);
}

float Timeline::RunClips(float from) {
    const float to = time_;
    // Only seeks by this frame's hooks count; an earlier SetTime is already in from.
    sought_ = false;
    // Walks a copy, as a hook may call Play, which replaces clips_.
    for (const Handle<TimelineClip>& stretch : std::vector(clips_)) {
        if (!stretch)
            continue;
        const float end = stretch->start + stretch->duration;
        // A long frame must not step over a clip unnoticed.
        if (!stretch->playing_ && from < end && to >= stretch->start) {
            stretch->playing_ = true;
            stretch->OnClipStart(*this);
        }
        if (!stretch->playing_)
            continue;
        // A frame from 1 to 3 over a stretch from 1.5 to 2 starts and stops it without an
        // OnClipFrame.
        if (to >= stretch->start && to < end) {
            stretch->OnClipFrame(*this);
        } else {
            stretch->playing_ = false;
            stretch->OnClipStop(*this);
        }
        if (sought_)
            return std::min(to, end);
    }
    return to;
}

void Timeline::Pose() {
    rig_->Sample(clip.get(), time_, pose_);
    rig_->Apply(pose_);
    rig_->ApplyProperties(*clip, time_);
}

} // namespace engine
