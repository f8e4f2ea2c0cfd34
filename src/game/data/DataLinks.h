#pragma once

#include "game/data/Enums.h"

namespace velmora {

/// What the tables ask of the folders above them, which define it.
namespace DataLinks {

/// The region that the player has chosen.
ServerWorldType GetServerWorldType();

} // namespace DataLinks

} // namespace velmora
