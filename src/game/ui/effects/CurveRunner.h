#pragma once

#include "game/ui/effects/PathCurve.h"

#include <span>

namespace engine {
class Rectangle;
}

namespace velmora {

/// Moves its object along the path on it or above it. A few seconds after it has arrived, it hands the path's object
/// back to the pool of reward objects.
class CurveRunner : public Component {
public:
    ObjectHandle obj;
    Action OnInit, OnPlay, OnStop, OnFinish, OnDestory, OnReset;

    void Init(ObjectHandle object);
    /// Replaces the path's first points.
    void SetCurvePoint(std::span<const Vec3> points) const;
    void SetDuration(float seconds) { state_.duration = seconds; }
    void SetRectTransformValue(Rectangle& source) const;
    void Play();
    void Stop();
    void Reset();
    void _Destroy();
    void OnUpdate() override;

private:
    struct State {
        float duration = 1;
        float timer = 0;
        float destroyTimer = 3;
        bool isRunning = false;
        bool isFinished = false;
    };

    Handle<PathCurve> curve_;
    State state_;
};

} // namespace velmora
