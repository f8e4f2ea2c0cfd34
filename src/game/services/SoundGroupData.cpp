/*
 * Keeps the clips of one sound group, told apart by name, and picks one for a play.
 */
#include "game/services/SoundGroupData.h"

#include "engine/audio/AudioClip.h"
#include "game/utility/VLUtility_Random.h"

namespace velmora {

void SoundGroupData::AddClip(const std::shared_ptr<AudioClip>& clip) {
    // Clips with the same name count as duplicates even when they are different objects.
    if (std::ranges::find(audioClips, clip->name, &AudioClip::name) != audioClips.end())
        Log::Warning("{} is duplicated!", clip->name);
    else
        audioClips.push_back(clip);
}

void SoundGroupData::RemoveClip(const AudioClip& clip) {
    if (std::erase_if(audioClips, [&](const auto& held) { return held->name == clip.name; }) == 0)
        Log::Warning("{} does not exist!", clip.name);
}

std::shared_ptr<AudioClip> SoundGroupData::GetSound() const {
    // SoundManager takes the null of an empty group as nothing to play.
    if (audioClips.empty()) {
        Log::Error("no audioclip at {}", soundGroupId);
        return nullptr;
    }
    return audioClips.size() == 1 ? audioClips.front() : VLUtility::Random(audioClips);
}

} // namespace velmora
