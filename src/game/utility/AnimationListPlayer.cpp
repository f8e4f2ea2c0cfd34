/*
 * Steps through a list of timed clips. Starting a list hands its first entry to a callback, and
 * Update adds up the time of the front entry, drops it when its time is over and starts the next.
 */
#include "game/utility/AnimationListPlayer.h"

#include "engine/animation/Animator.h"
#include "game/utility/SceneUtility.h"

namespace velmora {

float AnimationListPlayer::GetAnimationPlayTimeLength(Handle<Animator> ani, std::string_view aniName) {
    return VLUtility::GetAnimatorPlayTime(aniName, ani, 1);
}

void AnimationListPlayer::PlayAnimations(std::vector<PlayAnimationInfo> aniInfos, PlayCallback onPlayAnimation) {
    onPlayAnimation_ = std::move(onPlayAnimation);
    reservedAnimations_ = std::move(aniInfos);
    StartFirst();
}

void AnimationListPlayer::PlayAnimations(Handle<Animator> ani, const std::vector<std::string>& aniNames,
                                         float cutTime) {
    constexpr float kTransitionTime = 0.2f;
    std::vector<PlayAnimationInfo> aniInfos;
    // A clip of 1.5 seconds with a cut of 0.2 gets 1.3. If the cut exceeds the clip, the entry
    // ends at the next Update.
    for (const std::string& aniName : aniNames)
        aniInfos.push_back({aniName, GetAnimationPlayTimeLength(ani, aniName) - cutTime, kTransitionTime});
    PlayAnimations(std::move(aniInfos), std::bind_front(&AnimationListPlayer::PlayAnimation, this, ani));
}

void AnimationListPlayer::PlayAnimation(Handle<Animator> ani, const std::string& aniName, float transitionTime) {
    const AnimationClip* current = ani->CurrentClip();
    // A looping clip goes on undisturbed, while a clip that does not loop is started again even
    // under the same name.
    if (aniName == playingAniName_ && current && current->loop)
        return;
    playingAniName_ = aniName;
    ani->CrossFade(aniName, transitionTime);
}

void AnimationListPlayer::Update(float deltaTime) {
    if (!IsPlaying())
        return;
    PlayAnimationInfo& playing = reservedAnimations_.front();
    playing.playTime += deltaTime;
    if (playing.playTime < playing.playTimeLength)
        return;
    // `playing` refers into the list and is invalid from here on. Time beyond the entry's length
    // is not carried over, and one Update advances by one entry at most.
    reservedAnimations_.erase(reservedAnimations_.begin());
    StartFirst();
}

void AnimationListPlayer::StartFirst() const {
    if (!IsPlaying() || !onPlayAnimation_)
        return;
    // Copies, since the callback may replace the list and itself.
    const PlayAnimationInfo first = reservedAnimations_.front();
    const PlayCallback play = onPlayAnimation_;
    play(first.aniName, first.transitionTime);
}

} // namespace velmora
