/*
 * Lets callers drop the newest blocking window without holding a handle to it.
 */
#include "game/ui/dialogs/ui_prevent_back.h"

#include "engine/scene/Templates.h"
#include "game/ui/UIManager.h"

namespace velmora {

ENGINE_COMPONENT(ui_prevent_back);

void ui_prevent_back::CloseLatest() {
    if (const auto blocker = UIManager::Latest<ui_prevent_back>())
        blocker->Close();
}

} // namespace velmora
