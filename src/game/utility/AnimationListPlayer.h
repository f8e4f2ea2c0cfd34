#pragma once

#include "game/utility/Prelude.h"

namespace engine {
class Animator;
}

namespace velmora {

/// One entry of a clip list; all times are seconds.
struct PlayAnimationInfo {
    std::string aniName;
    float playTimeLength = 0;
    float transitionTime = 0;
    float playTime = 0;
};

/// Plays animator clips one after another, each for a set time, as its owner updates it. The last clip is left
/// playing.
class AnimationListPlayer {
public:
    using PlayCallback = std::function<void(const std::string& aniName, float transitionTime)>;

    AnimationListPlayer() = default;
    AnimationListPlayer(const AnimationListPlayer&) = delete;
    AnimationListPlayer& operator=(const AnimationListPlayer&) = delete;

    /// A clip that the animator lacks counts as one second.
    static float GetAnimationPlayTimeLength(Handle<Animator> ani, std::string_view aniName);

    /// Replaces the list and starts its first entry.
    void PlayAnimations(std::vector<PlayAnimationInfo> aniInfos, PlayCallback onPlayAnimation);
    /// The same for whole clips, each cut short by `cutTime`.
    void PlayAnimations(Handle<Animator> ani, const std::vector<std::string>& aniNames, float cutTime);
    /// Cross-fades to a clip, unless it is the one that is looping now.
    void PlayAnimation(Handle<Animator> ani, const std::string& aniName, float transitionTime);

    void Update(float deltaTime);
    bool IsPlaying() const { return !reservedAnimations_.empty(); }
    void Clear() { PlayAnimations({}, nullptr); }

private:
    void StartFirst() const;

    std::vector<PlayAnimationInfo> reservedAnimations_;
    PlayCallback onPlayAnimation_;
    std::string playingAniName_;
};

} // namespace velmora
