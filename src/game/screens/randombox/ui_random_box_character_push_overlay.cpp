/*
 * Forwards each press, drag and release to the stick component that Init looks up, so Init must
 * run before the first pointer event.
 */
#include "game/screens/randombox/ui_random_box_character_push_overlay.h"

#include "engine/scene/Templates.h"
#include "game/data/GameConfigData.h"
#include "game/screens/randombox/VirtualJoyStickOverlay.h"

namespace velmora {

ENGINE_COMPONENT(ui_random_box_character_push_overlay);

void ui_random_box_character_push_overlay::Init(const UIWindowInfo&) {
    stick = code_obj_stick->GetComponent<VirtualJoyStickOverlay>();
    stick->Init();
    // Only the colours are cleared. Both objects stay active, so the stick works the same whether
    // or not it is drawn.
    if (!GameConfigData::Instance().debugRandomBoxDough)
        for (const ObjectHandle& part : {code_obj_stick, stick->knob})
            part->GetComponent<Image>()->color = kClear;
}

void ui_random_box_character_push_overlay::OnPointerDown(const PointerEvent& event) {
    // The stick moves first, so that it handles the press from its new place.
    code_obj_stick->SetPosition({event.position, 0});
    stick->OnPointerDown(event);
}

void ui_random_box_character_push_overlay::OnDrag(const PointerEvent& event) {
    stick->OnDrag(event);
}

void ui_random_box_character_push_overlay::OnPointerUp(const PointerEvent& event) {
    stick->OnPointerUp(event);
}

} // namespace velmora
