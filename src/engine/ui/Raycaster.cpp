/*
 * Keeps enabled raycasters in a roster, which Interface::Raycast reads to find canvases worth
 * testing.
 */
#include "engine/ui/Raycaster.h"

#include "engine/scene/Roster.h"
#include "engine/scene/Templates.h"

namespace engine {

ENGINE_COMPONENT(Raycaster);

void Raycaster::OnEnable() {
    Roster<Raycaster>::Join(this);
}

void Raycaster::OnDisable() {
    Roster<Raycaster>::Leave(this);
}

} // namespace engine
