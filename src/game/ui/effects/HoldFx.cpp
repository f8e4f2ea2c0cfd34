/*
 * Shows exactly one of two markers: green when dropping is allowed, red otherwise.
 */
#include "game/ui/effects/HoldFx.h"

#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(HoldFx);

void HoldFx::ShowDropFx(bool canDrop) const {
    code_obj_green->SetActive(canDrop);
    code_obj_red->SetActive(!canDrop);
}

} // namespace velmora
