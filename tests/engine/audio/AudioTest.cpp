/*
 * Tests sound playback with a tone that the fixture writes to disk itself. Most tests open no
 * device, so the end of a sound follows from the engine's own clock. The last one has OpenAL Soft
 * write its output to a WAV file and measures the loudness of each side. Speaker places its source
 * 50 to the right in a group of half volume, which is what those measurements rest on.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <sndfile.h>

#include <thread>

namespace engine {
namespace {

class Audio : public EngineTest {
protected:
    Audio() {
        constexpr int kRate = 22050;
        // A quarter of a second at 22050 samples a second is 5512 samples after rounding down, so
        // the clip is a hair shorter than 0.25.
        std::vector<float> tone(kRate / 4);
        for (size_t i = 0; i < tone.size(); ++i)
            tone[i] = std::sin(2 * kPi * 440 * i / kRate);
        SF_INFO info{.samplerate = kRate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
        SNDFILE* file = sf_open((dataFolder / "tone.ogg").c_str(), SFM_WRITE, &info);
        sf_write_float(file, tone.data(), std::ssize(tone));
        sf_close(file);
        Resources::SetRoot(dataFolder.Path());
    }

    static Handle<AudioSource> Speaker() {
        return Spawn(
                   R"({"position": [50, 0, 0], "components": {"AudioSource": {"clip": "tone", "group": {"volume": 0.5}}}})")
            ->GetComponent<AudioSource>();
    }

    /// The loudest sample of the left and of the right channel of what the device wrote.
    Vec2 RecordedPeaks() const {
        SF_INFO info{};
        SNDFILE* file = sf_open((dataFolder / "heard.wav").c_str(), SFM_READ, &info);
        Vec2 peaks;
        // Reads one stereo frame at a time: the left sample lands in x and the right one in y,
        // which lie next to each other.
        for (Vec2 frame; sf_readf_float(file, &frame.x, 1) == 1;)
            peaks = glm::max(peaks, glm::abs(frame));
        sf_close(file);
        return peaks;
    }
};

TEST_F(Audio, EndsOnTimeWithoutADeviceWhateverTheTimeScale) {
    const Handle<AudioSource> source = Speaker();
    EXPECT_NEAR(source->clip->Length(), 0.25f, 0.001f);
    Time::SetScale(0);
    for (const float pitch : {1.f, 0.5f}) {
        source->pitch = pitch;
        source->Play();
        // At half pitch the tone lasts 0.5 seconds: still playing at 0.46, over at 0.54. Time
        // scale 0 must not hold it up.
        engine.RunFor(0.23f / pitch);
        EXPECT_TRUE(source->IsPlaying()) << pitch;
        engine.RunFor(0.04f / pitch);
        EXPECT_FALSE(source->IsPlaying()) << pitch;
    }
}

TEST_F(Audio, LoopsUntilItsObjectIsDeactivated) {
    const Handle<AudioSource> source = Speaker();
    source->loop = true;
    source->Play();
    engine.RunFor(2);
    EXPECT_TRUE(source->IsPlaying());
    source->Object()->SetActive(false);
    // Play on an inactive object does nothing.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, NamesADamagedFile) {
    // The file starts like a real Ogg file, so it is the decoding that fails, and the message has
    // to name the file.
    WriteFile(dataFolder / "broken.ogg", "OggS and no more");
    EXPECT_THAT([] { Resources::Load<AudioClip>("broken"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("broken.ogg")));
}

TEST_F(Audio, ReachesTheDevicePannedAndFaded) {
    WriteFile(dataFolder / "output.conf",
              "drivers = wave\nchannels = stereo\nstereo-encoding = panpot\n[wave]\nfile = " +
                  (dataFolder / "heard.wav").string() + "\n");
    setenv("ALSOFT_CONF", (dataFolder / "output.conf").c_str(), true);
    // This variable would take precedence over the drivers line of the configuration. Both changes
    // to the environment have to come before Open.
    unsetenv("ALSOFT_DRIVERS");
    AudioDevice::Open();
    Spawn(R"({"components": {"AudioListener": {}}})");
    const Handle<AudioSource> source = Speaker();
    source->spatialBlend = 1;
    // The device mixes in real time on its own, so the frames are slowed down to leave it time.
    for (source->Play(); source->IsPlaying(); engine.RunFrames())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Closing completes the WAV file, so it comes before the reading.
    AudioDevice::Close();

    const Vec2 peaks = RecordedPeaks();
    EXPECT_NEAR(peaks.y, 0.25f, 0.06f) << "halved by the group and again by distance";
    EXPECT_LT(peaks.x, peaks.y / 4);
}

} // namespace
} // namespace engine
