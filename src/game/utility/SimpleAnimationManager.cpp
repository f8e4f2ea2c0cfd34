/*
 * Hands out ids for tweens and drives the running ones. Move, Rotate and Scale build a tween and
 * give it to Start, which files it under the next id; Update advances the filed tweens and removes
 * those that have ended. Skip ends a tween but leaves its entry for the next Update to remove,
 * which is why IsPlaying tests both presence and state.
 */
#include "game/utility/SimpleAnimationManager.h"

#include "game/utility/BuildInfo.h"
#include "game/utility/Format.h"
#include "game/utility/UtilityLinks.h"

#include <ranges>

namespace velmora {

SimpleAnimationManager::SimpleAnimationManager() {
    // The first manager stays the Instance; a later one only logs an error.
    if (Instance)
        Log::Error("SimpleAnimationManager is duplicated");
    else
        Instance = this;
}

int SimpleAnimationManager::Move(ObjectHandle t, Vec3 from, Vec3 to, float duration, TweenType tweenType,
                                 float preDelay, float postDelay, Action onStart, EndCallback onEnd) {
    return Start({t, AnimationTransformType::Move, from, to, tweenType, duration, preDelay, postDelay, onStart, onEnd});
}

int SimpleAnimationManager::Rotate(ObjectHandle t, Vec3 from, Vec3 to, float duration, TweenType tweenType,
                                   float preDelay, float postDelay, Action onStart, EndCallback onEnd) {
    return Start(
        {t, AnimationTransformType::Rotate, from, to, tweenType, duration, preDelay, postDelay, onStart, onEnd});
}

int SimpleAnimationManager::Scale(ObjectHandle t, Vec3 from, Vec3 to, float duration, TweenType tweenType,
                                  float preDelay, float postDelay, Action onStart, EndCallback onEnd) {
    return Start(
        {t, AnimationTransformType::Scale, from, to, tweenType, duration, preDelay, postDelay, onStart, onEnd});
}

int SimpleAnimationManager::Start(SimpleAnimationInfo tween) {
    tween.id = id_;
    animTimeScaled[id_] = std::make_shared<SimpleAnimationInfo>(std::move(tween));
    // Development builds also file the tween in animHistory, from which Update removes nothing.
    if (kIsDevelopmentBuild)
        animHistory[id_] = animTimeScaled[id_];
    return id_++;
}

void SimpleAnimationManager::Update(float deltaTime) {
    if (kIsDevelopmentBuild)
        isDebug = UtilityLinks::DebugSimpleAnimations();

    std::vector<int> markedToRemove;
    for (const auto& [id, tween] : Tweens(animTimeScaled)) {
        // A callback of an earlier tween may have changed the map, so each id is checked again
        // before its tween advances.
        if (!animTimeScaled.contains(id))
            continue;
        tween->Update(deltaTime);
        if (tween->IsPlaying())
            continue;
        markedToRemove.push_back(id);
        if (isDebug)
            Log::Warning("{} end", id);
    }
    // Removal waits until the walk is over, so this method does not erase entries in the middle of
    // it.
    for (const int id : markedToRemove) {
        animTimeScaled.erase(id);
        if (isDebug)
            Log::Warning("remove {}", id);
    }
}

bool SimpleAnimationManager::IsPlaying(int id) const {
    return animTimeScaled.contains(id) && animTimeScaled.at(id)->IsPlaying();
}

void SimpleAnimationManager::Skip(int id) {
    if (!animTimeScaled.contains(id))
        return Log::Warning("cannot find id: {}", id);
    // Holds its own reference, so the tween outlives its end callback even if that removes the
    // entry.
    const std::shared_ptr<SimpleAnimationInfo> tween = animTimeScaled.at(id);
    tween->Skip();
}

void SimpleAnimationManager::Skip(const std::vector<int>& ids) {
    if (isDebug) {
        const auto textOf = [](const auto& entry) { return entry.second->ToString(); };
        Log::Warning("skip: " + Join(",", ids));
        Log::Warning("current: " + Join(",", std::views::transform(animTimeScaled, textOf)));
    }
    try {
        // Goes backwards through a copy, so {3, 5, 7} is skipped as 7, 5, 3, and callbacks may
        // change the caller's list. Each id is tested just before its turn, since an earlier
        // callback may have ended it. An exception leaves the remaining ids unskipped.
        for (const int id : std::vector<int>(ids.rbegin(), ids.rend()))
            if (IsPlaying(id))
                Skip(id);
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
}

} // namespace velmora
