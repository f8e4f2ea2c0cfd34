/*
 * Counts down by the game manager's step lengths and deactivates the owner below zero; without a
 * manager the countdown stands still.
 */
#include "game/services/effects/DisableOnTime.h"

#include "engine/scene/Templates.h"
#include "game/services/VelmoraManager.h"

namespace velmora {

ENGINE_COMPONENT(DisableOnTime);

void DisableOnTime::OnUpdate() {
    const Handle<VelmoraManager> game = VelmoraManager::Instance;
    if (!game)
        return;
    leftTime_ -= unscaledTime ? game->unscaledDeltaTime : game->deltaTime;
    if (leftTime_ < 0)
        Owner().SetActive(false);
}

} // namespace velmora
