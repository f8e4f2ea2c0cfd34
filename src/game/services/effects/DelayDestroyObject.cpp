/*
 * Counts waitFrame down once an update; with 5, the fifth update destroys the object.
 */
#include "game/services/effects/DelayDestroyObject.h"

#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(DelayDestroyObject);

void DelayDestroyObject::OnUpdate() {
    if (--waitFrame <= 0)
        Destroy(Object());
}

} // namespace velmora
