#include "game/ui/dialogs/ui_normal_popup.h"

#include "engine/platform/System.h"
#include "engine/scene/Templates.h"
#include "game/services/InputManager.h"

namespace velmora {

ENGINE_COMPONENT(ui_normal_popup);

void ui_normal_popup::OnUpdate() {
    const TouchInfo* touch = InputManager::Instance ? InputManager::Instance->touch0 : nullptr;
    if (!touch || !touch->isClick)
        return;
    // The text may come from the remote notice; OpenUrl takes web, mail and store addresses only.
    if (const std::optional<std::string> link = code_text_dsc->LinkAt(touch->position))
        System::OpenUrl(*link);
}

} // namespace velmora
