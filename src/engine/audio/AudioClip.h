#pragma once

#include "engine/scene/Resources.h"

#include <future>

namespace engine {

/// A sound file. Loading reads only its length; the samples are decoded when there is a device to hear them, and
/// those of a long clip in the background, so that starting a piece of music does not stall a frame.
struct AudioClip : Resource {
    static constexpr std::string_view kExtension = ".ogg";

    ~AudioClip() override;

    void LoadFile(const std::filesystem::path& file);
    /// In seconds.
    float Length() const { return length_; }

private:
    friend class AudioSource;

    struct Samples {
        std::vector<int16_t> interleaved;
        int channels = 0;
        int rate = 0;
    };

    static Samples Decode(const std::filesystem::path& file);
    /// The device's copy of the samples; 0 when there is none.
    unsigned Buffer();

    float length_ = 0;
    std::future<Samples> samples_;
    unsigned buffer_ = 0;
    int opening_ = 0;
};

} // namespace engine
