#pragma once

#include "engine/ui/PointerHandlers.h"
#include "game/utility/Prelude.h"
#include "game/utility/TweenType.h"

namespace velmora {

/// Lets its object give under the finger. The curves hold the scale itself, not a factor.
class TweenButtonTouch : public Component, public PressHandler {
public:
    float buttonDownTime = 0.04f;
    float buttonUpTime = 0.02f;

    ENGINE_FIELDS(buttonDownTime, buttonUpTime);

    void OnCreate() override { initialScale_ = Owner().LocalScale(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent&) override { Begin(TweenType::ButtonDown, buttonDownTime); }
    void OnPointerUp(const PointerEvent&) override { Begin(TweenType::ButtonUp, buttonUpTime); }

private:
    void Begin(TweenType type, float seconds);

    Vec3 initialScale_ = kOne;
    TweenType currentTween_ = TweenType::None;
    float playedTime_ = 0;
    float timeLength_ = 0;
};

} // namespace velmora
