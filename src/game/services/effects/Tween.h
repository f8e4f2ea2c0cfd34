#pragma once

#include "engine/core/Curve.h"
#include "game/utility/Actions.h"
#include "game/utility/Prelude.h"
#include "game/utility/TweenType.h"

namespace velmora {

/// The curve that the animation configuration has for a tween's type. A tween without a type is logged with its
/// path.
const Curve& CurveOfTween(const Component& tween, TweenType type);
const Curve& CurveOfTween(const Component& tween, TweenTypeMulCurve type);

/// What most tweens share: from each enabling they move a value along a curve for a while, and then disable themselves.
class Tween : public Component {
public:
    bool unscaledTime = false;
    float time;
    bool reverse = false;
    bool isFinish = false;

    ENGINE_FIELDS(unscaledTime, time, reverse);

    void Restart(bool reversed);
    void OnEnable() override { Restart(reverse); }
    void OnUpdate() override;

protected:
    explicit Tween(float defaultTime) : time(defaultTime) {}

    /// Goes back to the start without enabling anything.
    void Rewind();
    /// Writes the value that lies this far from `from` to `to`.
    virtual void Apply(float share) = 0;
    /// Writes the value for this part of the time.
    virtual void Advance(float progress);
    virtual void OnRestart() {}
    virtual void OnFinish() {}

    Curve curve_;

private:
    float playedTime_ = 0;
};

} // namespace velmora
