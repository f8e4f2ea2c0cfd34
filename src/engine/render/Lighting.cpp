/*
 * Enabled lights join a roster and leave it when disabled; its last member is the current light.
 */
#include "engine/render/Lighting.h"

#include "engine/scene/Roster.h"
#include "engine/scene/Templates.h"

namespace engine {

ENGINE_COMPONENT(Lighting);

const Lighting* Lighting::Current() {
    // Null while no light is enabled.
    return Roster<Lighting>::Members().empty() ? nullptr : Roster<Lighting>::Members().back();
}

void Lighting::OnEnable() {
    Roster<Lighting>::Join(this);
}

void Lighting::OnDisable() {
    Roster<Lighting>::Leave(this);
}

} // namespace engine
