#pragma once

#include "engine/ui/PointerHandlers.h"
#include "game/ui/ui_base.h"

namespace velmora {

class VirtualJoyStickOverlay;

/// An unseen sheet over the whole screen, which puts its stick wherever the player presses.
class ui_random_box_character_push_overlay : public ui_base, public PressHandler, public DragHandler {
public:
    UI_CONTROLS(code_obj_stick);

    Handle<VirtualJoyStickOverlay> stick;

    void Init(const UIWindowInfo& info) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

} // namespace velmora
