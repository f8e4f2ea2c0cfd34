/*
 * Plays a clip on a device source, or only keeps its time when there is none. Play sets playing_
 * and, if it can, voice_; OnAnimate advances the clock and brings the voice up to date, and Stop
 * clears both. Distance and panning are worked out here and not by the device.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/scene/Templates.h"

#include <AL/al.h>

namespace engine {

ENGINE_COMPONENT(AudioSource);

void AudioSource::Play() {
    Stop();
    if (!clip || !IsRunning())
        return;
    playing_ = clip;
    secondsPlayed_ = 0;
    lastTime_ = Time::UnscaledNow();

    const ALuint buffer = AudioDevice::IsOpen() ? clip->Buffer() : 0;
    if (buffer)
        alGenSources(1, &voice_);
    // Without a voice playing_ stays set, and HasEnded goes by secondsPlayed_.
    if (!voice_)
        return;
    alSourcei(voice_, AL_BUFFER, static_cast<ALint>(buffer));
    // With a relative position and no rolloff, the device leaves distance alone and the gain comes
    // from ApplyToVoice.
    alSourcei(voice_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(voice_, AL_ROLLOFF_FACTOR, 0);
    ApplyToVoice();
    alSourcePlay(voice_);
}

void AudioSource::Stop() {
    if (voice_)
        alDeleteSources(1, &voice_);
    voice_ = 0;
    playing_ = nullptr;
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::OnAnimate() {
    if (!playing_)
        return;
    secondsPlayed_ += (Time::UnscaledNow() - lastTime_) * Speed();
    lastTime_ = Time::UnscaledNow();
    // fmod by a zero length would give NaN.
    if (loop && playing_->Length() > 0)
        secondsPlayed_ = std::fmod(secondsPlayed_, playing_->Length());

    if (HasEnded())
        Stop();
    else if (voice_)
        ApplyToVoice();
}

float AudioSource::Speed() const {
    constexpr float kSlowest = 0.01f;
    return pitch > kSlowest ? pitch : kSlowest;
}

bool AudioSource::HasEnded() const {
    if (!voice_)
        return !loop && secondsPlayed_ >= playing_->Length();
    // The device has its own clock, and going by the engine's would cut the last of a sound off.
    ALint state = AL_STOPPED;
    // A failed query leaves state as it was, which counts as ended.
    alGetSourcei(voice_, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

void AudioSource::ApplyToVoice() const {
    float gain = mute ? 0 : Clamp01(volume) * (group ? group->volume : 1);
    float pan = 0;
    if (const AudioListener* listener = AudioListener::Current(); listener && spatialBlend > 0) {
        const Vec3 offset = Owner().Position() - listener->Owner().Position();
        const float distance = Length(offset);
        // With minDistance 25, a sound 50 away has the factor 0.5; at spatialBlend 0.5 that
        // becomes 0.75.
        gain *= Lerp(1.f, distance > minDistance ? minDistance / distance : 1, spatialBlend);
        // -1 is fully left and 1 fully right; a pan of 0.6 is placed at z = -0.8 below.
        pan = glm::dot(Normalized(offset), listener->Owner().Right()) * Clamp01(spatialBlend);
    }
    alSourcef(voice_, AL_GAIN, gain);
    alSourcef(voice_, AL_PITCH, Speed());
    alSourcei(voice_, AL_LOOPING, loop);
    // On the half circle in front of the device's listener, who looks down -z.
    alSource3f(voice_, AL_POSITION, pan, 0, -std::sqrt(Clamp01(1 - pan * pan)));
}

} // namespace engine
