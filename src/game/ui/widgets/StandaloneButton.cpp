/*
 * Holds just the ENGINE_COMPONENT entry for StandaloneButton, whose overrides are inline.
 */
#include "game/ui/widgets/StandaloneButton.h"

#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(StandaloneButton);

} // namespace velmora
