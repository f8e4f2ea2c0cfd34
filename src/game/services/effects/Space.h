#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// Whether points are given in the world or in an object's own space.
ENGINE_ENUM(Space, World, Self);

} // namespace velmora
