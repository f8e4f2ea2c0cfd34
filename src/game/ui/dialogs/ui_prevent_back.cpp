#include "game/ui/dialogs/ui_prevent_back.h"

#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(ui_prevent_back);

} // namespace velmora
