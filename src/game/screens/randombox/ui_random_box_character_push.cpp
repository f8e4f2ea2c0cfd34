/*
 * Swaps places with the back blocker: a touch opens a new blocker before this window closes, so at
 * least one of them stays open.
 */
#include "game/screens/randombox/ui_random_box_character_push.h"

#include "engine/scene/Templates.h"
#include "game/ui/UIManager.h"
#include "game/ui/dialogs/ui_prevent_back.h"

namespace velmora {

ENGINE_COMPONENT(ui_random_box_character_push);

void ui_random_box_character_push::Init(const UIWindowInfo&) {
    ui_prevent_back::CloseLatest();
}

void ui_random_box_character_push::OnClick_code_btn_touch() {
    UIManager::Open<ui_prevent_back>();
    Close();
}

} // namespace velmora
