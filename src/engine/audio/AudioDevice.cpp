/*
 * Opens the default output and makes its context current; a failure leaves the device closed.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace engine {

void AudioDevice::Open() {
    // Never reset, so a number from an earlier opening cannot match a later one.
    static int openings = 0;
    Close();
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context) {
        if (device)
            alcCloseDevice(device);
        return Log::Warning("There is no sound device; playing without sound.");
    }
    alcMakeContextCurrent(context);
    opening_ = ++openings;
}

void AudioDevice::Close() {
    if (!IsOpen())
        return;
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    // A context must not be current when it is destroyed, so it is released first.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    opening_ = 0;
}

} // namespace engine
