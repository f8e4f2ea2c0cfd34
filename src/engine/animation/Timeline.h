#pragma once

#include "engine/animation/AnimationRig.h"

namespace engine {

class Timeline;

/// A stretch of a Timeline with behaviour of its own. It is a component on the timeline's object or
/// below it; each of its hooks may set the timeline's time.
class TimelineClip : public Component {
public:
    float start = 0;
    float duration = 1;

    ENGINE_FIELDS(start, duration);

    virtual void OnClipStart(Timeline&) {}
    virtual void OnClipFrame(Timeline&) {}
    virtual void OnClipStop(Timeline&) {}

private:
    friend class Timeline;

    bool playing_ = false;
};

/// Plays one long clip over the objects below it: a cut-scene. The clip's events are its signals, sent
/// to the SignalReceivers on the same object as time passes them; a seek sends none of those it skips.
class Timeline : public Component {
public:
    std::shared_ptr<const AnimationClip> clip;
    bool unscaledTime = false;

    ENGINE_FIELDS(clip, unscaledTime);

    /// Plays on from the present time, until the clip's end.
    void Play();
    void Pause() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

    float GetTime() const { return time_; }
    void SetTime(float seconds);

    void OnAnimate() override;

private:
    /// Returns how far time really ran: a clip that seeks as it stops keeps time from passing its end.
    float RunClips(float from);
    void Pose();

    std::optional<AnimationRig> rig_;
    AnimationRig::Pose pose_;
    std::vector<Handle<TimelineClip>> clips_;
    float time_ = 0;
    bool playing_ = false;
    bool sought_ = false;
};

} // namespace engine
