#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// What all controls share: they can be switched off, and can give under the finger. One that is not interactable
/// still keeps pointers from what lies behind it.
class Control : public Component, public PressHandler {
public:
    bool interactable = true;
    /// How large it is drawn while it is held.
    float pressedScale = 1;
    /// What the image of its object shows while it is not interactable.
    std::shared_ptr<Sprite> disabledSprite;

    ENGINE_FIELDS(interactable, pressedScale, disabledSprite);

    void OnPointerDown(const PointerEvent&) override { held_ = true; }
    void OnPointerUp(const PointerEvent&) override { held_ = false; }
    void OnAnimate() override;
    void OnDisable() override;

private:
    bool held_ = false;
    float scaleSpeed_ = 0;
};

} // namespace engine
