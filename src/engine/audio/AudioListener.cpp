/*
 * Keeps the enabled listeners in a roster whose last member is the current one; when that one is
 * disabled, whichever is then last takes over.
 */
#include "engine/audio/AudioListener.h"

#include "engine/scene/Roster.h"
#include "engine/scene/Templates.h"

namespace engine {

ENGINE_COMPONENT(AudioListener);

const AudioListener* AudioListener::Current() {
    const auto& listeners = Roster<AudioListener>::Members();
    return listeners.empty() ? nullptr : listeners.back();
}

void AudioListener::OnEnable() {
    Roster<AudioListener>::Join(this);
}
void AudioListener::OnDisable() {
    Roster<AudioListener>::Leave(this);
}

} // namespace engine
