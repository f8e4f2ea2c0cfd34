#pragma once

#include "game/utility/Prelude.h"

namespace engine {
struct AudioClip;
}

namespace velmora {

/// The loaded clips that one sound id stands for; a play takes one of them at random.
struct SoundGroupData {
    std::string soundGroupId;
    bool isLoop = false;
    std::vector<std::shared_ptr<AudioClip>> audioClips;

    void AddClip(const std::shared_ptr<AudioClip>& clip);
    void RemoveClip(const AudioClip& clip);
    std::shared_ptr<AudioClip> GetSound() const;
};

} // namespace velmora
