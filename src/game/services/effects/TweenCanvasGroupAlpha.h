#pragma once

#include "game/services/effects/Tween.h"

namespace velmora {

/// Fades its object's canvas group, and deactivates the object when it has faded to nothing.
class TweenCanvasGroupAlpha : public Tween {
public:
    float from = 0;
    float to = 0;
    TweenType tweenType = TweenType::None;

    ENGINE_DERIVED_FIELDS(Tween, from, to, tweenType);

    TweenCanvasGroupAlpha() : Tween(0.5f) {}

    void OnCreate() override;
    /// Starts over in the other direction, but does not wake a tween that has stopped.
    void ChangeReverse();

private:
    float& Alpha() const;
    void Apply(float share) override { Alpha() = to * share + from * (1 - share); }
    void OnFinish() override;
};

} // namespace velmora
