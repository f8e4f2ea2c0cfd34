/*
 * Holds one callback and runs it at most once, on the animation's end event or on a direct call to
 * OnAnimationEnd.
 */
#include "game/screens/randombox/GuildRandomBoxEventController.h"

#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(GuildRandomBoxEventController);

void GuildRandomBoxEventController::OnAnimationEnd() {
    // Taken out and cleared before the call, so that a callback which sets a successor does not
    // have it wiped.
    const Action action = onEnd_;
    ClearEndCallback();
    if (action)
        action();
}

void GuildRandomBoxEventController::OnSignal(std::string_view name) {
    if (name == "OnAnimationEnd")
        OnAnimationEnd();
}

} // namespace velmora
