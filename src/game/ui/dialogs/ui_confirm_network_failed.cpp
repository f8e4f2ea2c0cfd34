/*
 * Pairs an input lock pushed on opening with a pop on closing. The flag keeps a copy set up by the
 * plain Init, which pushes nothing, from popping a lock that it does not hold.
 */
#include "game/ui/dialogs/ui_confirm_network_failed.h"

#include "engine/scene/Templates.h"
#include "game/services/InputManager.h"

namespace velmora {

ENGINE_COMPONENT(ui_confirm_network_failed);

void ui_confirm_network_failed::Init(const UIWindowInfo&) {
    InputManager::PushInputLock();
    holdsInputLock_ = true;
}

void ui_confirm_network_failed::OnClosed() {
    ui_base::OnClosed();
    if (holdsInputLock_)
        InputManager::PopInputLock();
}

} // namespace velmora
