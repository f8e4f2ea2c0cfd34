#pragma once

#include "game/utility/SimpleAnimationInfo.h"

#include <map>

namespace velmora {

/// Runs tweens of scene objects, in the order they were started. The game manager owns and steps it. A tween's
/// callbacks may start, skip or clear tweens.
class SimpleAnimationManager : public Handled {
public:
    using EndCallback = SimpleAnimationInfo::EndCallback;
    using Tweens = std::map<int, std::shared_ptr<SimpleAnimationInfo>>;

    static inline Handle<SimpleAnimationManager> Instance;

    SimpleAnimationManager();

    /// Each returns the id of the new tween.
    int Move(ObjectHandle t, Vec3 from, Vec3 to, float duration, TweenType tweenType, float preDelay = 0,
             float postDelay = 0, Action onStart = {}, EndCallback onEnd = {});
    int Rotate(ObjectHandle t, Vec3 from, Vec3 to, float duration, TweenType tweenType, float preDelay = 0,
               float postDelay = 0, Action onStart = {}, EndCallback onEnd = {});
    int Scale(ObjectHandle t, Vec3 from, Vec3 to, float duration, TweenType tweenType, float preDelay = 0,
              float postDelay = 0, Action onStart = {}, EndCallback onEnd = {});

    void Update(float deltaTime);
    bool IsPlaying(int id) const;
    void Skip(int id);
    /// From the last to the first, so that where tweens share an object the first one's end value stays.
    void Skip(const std::vector<int>& ids);
    /// Drops every tween without calling back.
    void Clear() { animTimeScaled.clear(); }

    bool isDebug = false;
    Tweens animTimeScaled;
    /// Every tween ever started; development builds only.
    Tweens animHistory;

private:
    int Start(SimpleAnimationInfo tween);

    int id_ = 0;
};

} // namespace velmora
