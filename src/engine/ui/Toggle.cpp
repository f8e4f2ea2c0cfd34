/*
 * Switches one of two objects on and the other off, even when the state stays the same, so that
 * enabling brings both in line without an event.
 */
#include "engine/ui/Toggle.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"

namespace engine {

ENGINE_COMPONENT(Toggle);

void Toggle::SetOn(bool isOn, bool notify) {
    const bool changed = std::exchange(isOn_, isOn) != isOn;
    if (whenOn)
        whenOn->SetActive(isOn);
    if (whenOff)
        whenOff->SetActive(!isOn);
    if (changed && notify)
        onValueChanged.Invoke(isOn);
}

void Toggle::OnClick(const PointerEvent&) {
    if (interactable)
        SetOn(!isOn_);
}

} // namespace engine
