#pragma once

// The engine's everyday names, for all of the game.

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace velmora {
using namespace engine;
}
