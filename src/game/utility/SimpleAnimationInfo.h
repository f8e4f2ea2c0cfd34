#pragma once

#include "engine/core/Curve.h"
#include "game/utility/Prelude.h"
#include "game/utility/TweenType.h"

namespace velmora {

ENGINE_ENUM(AnimationTransformType, Move, Rotate, Scale);

/// One tween of an object's world position, world rotation (as Euler angles) or local scale. It waits, runs, waits
/// again and ends. Running out leaves the last value it reached; only Skip applies the end value itself.
class SimpleAnimationInfo {
public:
    /// Told whether the tween ran to its end, as opposed to being skipped.
    using EndCallback = std::function<void(bool completed)>;

    SimpleAnimationInfo(ObjectHandle transform, AnimationTransformType transformType, Vec3 from, Vec3 to,
                        TweenType tweenType, float duration, float preDelay, float postDelay, Action onStart,
                        EndCallback onEnd);

    void Update(float deltaTime);
    void Skip();
    bool IsPlaying() const { return !isEnd; }
    std::string ToString() const;

    ObjectHandle transform;
    AnimationTransformType transformType;
    Vec3 vFrom;
    Vec3 vTo;
    TweenType tweenType;
    float duration;
    float preDelay;
    float postDelay;
    Action onStart;
    EndCallback onEnd;
    bool isEnd = false;
    int id = -1;

private:
    void Apply(Vec3 value) const;
    void End(bool completed);

    Curve curve_;
    float timer_ = 0;
    float preDelayTimer_ = preDelay;
    float postDelayTimer_ = postDelay;
};

} // namespace velmora
