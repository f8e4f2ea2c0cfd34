#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time from its object's position, in real time whatever the time scale. Its fields may be changed
/// while it plays and are heard by the end of the frame; a new clip waits for the next Play. Disabling it stops it.
class AudioSource : public Component {
public:
    /// Starts from the beginning. Does nothing without a clip, or while the component is not running.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_ != nullptr; }

    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override { Stop(); }

    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> group;
    float volume = 1;
    /// Changes speed along with tone.
    float pitch = 1;
    /// From 0, heard alike everywhere, to 1, panned and faded by where the listener is. Only mono clips are panned.
    float spatialBlend = 0;
    /// A positional sound is at full volume within this distance and at half of it twice as far away.
    float minDistance = 25;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

    ENGINE_FIELDS(clip, group, volume, pitch, spatialBlend, minDistance, loop, mute, playOnEnable);

private:
    float Speed() const;
    bool HasEnded() const;
    void ApplyToVoice() const;

    std::shared_ptr<AudioClip> playing_;
    /// The device's source; 0 while playing in silence.
    unsigned voice_ = 0;
    double secondsPlayed_ = 0;
    double lastTime_ = 0;
};

} // namespace engine
