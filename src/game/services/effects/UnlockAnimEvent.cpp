/*
 * Turns one named animation signal into a sound; a signal with another name is ignored, and the
 * match is exact.
 */
#include "game/services/effects/UnlockAnimEvent.h"

#include "engine/scene/Templates.h"
#include "game/services/SoundManager.h"

namespace velmora {

ENGINE_COMPONENT(UnlockAnimEvent);

void UnlockAnimEvent::PlayUnlockSound() {
    SoundManager::Instance->PlaySound("contents_unlock");
}

void UnlockAnimEvent::OnSignal(std::string_view name) {
    if (name == "PlayUnlockSound")
        PlayUnlockSound();
}

} // namespace velmora
