/*
 * Counts waitTime down on the unscaled clock, afresh after each enabling, then switches the object
 * off.
 */
#include "game/battle/unit/DelaySetDeactive.h"

#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(DelaySetDeactive);

void DelaySetDeactive::OnUpdate() {
    leftTime_ -= Time::UnscaledDelta();
    if (leftTime_ <= 0)
        Owner().SetActive(false);
}

} // namespace velmora
