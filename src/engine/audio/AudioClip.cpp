/*
 * Opens a sound file for its length, decodes it to 16-bit samples through a future, and hands them
 * to the device on the first call of Buffer. Long clips decode on another thread if a device is
 * open at loading; the rest wait until Buffer asks.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <sndfile.h>

namespace engine {
namespace {

constexpr float kLongClipSeconds = 5;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile OpenSoundFile(const std::filesystem::path& file, SF_INFO& info) {
    SoundFile sound(sf_open(file.c_str(), SFM_READ, &info), sf_close);
    if (!sound || info.frames == SF_COUNT_MAX)
        Fail("{} is damaged or is no sound file", file.string());
    if (info.channels > 2)
        Fail("{} has more than two channels", file.string());
    return sound;
}

} // namespace

AudioClip::~AudioClip() {
    // A buffer dies with its opening, and by now its number may belong to another clip's.
    if (buffer_ && opening_ == AudioDevice::Opening())
        alDeleteBuffers(1, &buffer_);
}

void AudioClip::LoadFile(const std::filesystem::path& file) {
    SF_INFO info{};
    OpenSoundFile(file, info);
    length_ = static_cast<float>(static_cast<double>(info.frames) / info.samplerate);
    const bool decodeNow = AudioDevice::IsOpen() && length_ > kLongClipSeconds;
    // A deferred decode does not run until get(), and then on the caller's thread.
    samples_ = std::async(decodeNow ? std::launch::async : std::launch::deferred, Decode, file);
}

AudioClip::Samples AudioClip::Decode(const std::filesystem::path& file) {
    SF_INFO info{};
    const SoundFile sound = OpenSoundFile(file, info);
    Samples samples{.channels = info.channels, .rate = info.samplerate};
    // Read as floats: a lossy decoder overshoots on loud passages, which would wrap around in 16 bits.
    std::array<float, 4096> chunk;
    // The count is in samples, not frames; 4096 divides evenly by one or two channels, as the
    // library demands.
    while (const sf_count_t count = sf_read_float(sound.get(), chunk.data(), chunk.size()))
        for (const float sample : std::span(chunk).first(count))
            samples.interleaved.push_back(static_cast<int16_t>(Clamp(sample, -1.f, 1.f) * INT16_MAX));
    return samples;
}

unsigned AudioClip::Buffer() {
    if (samples_.valid()) {
        // get() empties the future, so the samples are uploaded once and freed after this block.
        const Samples samples = samples_.get();
        opening_ = AudioDevice::Opening();
        alGenBuffers(1, &buffer_);
        alBufferData(buffer_, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.interleaved.data(),
                     static_cast<ALsizei>(std::span(samples.interleaved).size_bytes()), samples.rate);
    }
    return opening_ == AudioDevice::Opening() ? buffer_ : 0;
}

} // namespace engine
