/*
 * Passes requests on to the camera, sound and world services. A change to the screen effects or
 * the sound is dropped when its manager does not exist, while the world type is read without such
 * a test.
 */
#include "game/record/RecordLinks.h"

#include "game/data/DataLinks.h"
#include "game/services/CameraManager.h"
#include "game/services/SoundManager.h"
#include "game/services/VelmoraManager.h"

namespace velmora {

ServerWorldType DataLinks::GetServerWorldType() {
    return VelmoraManager::serverWorldType;
}

void RecordLinks::RefreshPostProcessing() {
    if (CameraManager::Instance)
        CameraManager::Instance->SetBeautify();
}

void RecordLinks::SetSoundVolume(SoundType type, float volume) {
    if (SoundManager::Instance)
        SoundManager::Instance->SetVolume(type, volume);
}

void RecordLinks::SetSoundMute(SoundType type, bool mute) {
    if (SoundManager::Instance)
        SoundManager::Instance->SetMute(type, mute);
}

} // namespace velmora
