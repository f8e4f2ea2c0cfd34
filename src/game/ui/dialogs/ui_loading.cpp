/*
 * Its only behaviour is to close once a scene load completes.
 */
#include "game/ui/dialogs/ui_loading.h"

#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(ui_loading);

} // namespace velmora
