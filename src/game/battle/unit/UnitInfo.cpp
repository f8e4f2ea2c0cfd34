/*
 * Makes the material list component known to the engine's templates.
 */
#include "game/battle/unit/UnitInfo.h"

#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(UnitInfo);

} // namespace velmora
