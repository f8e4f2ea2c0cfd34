#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// Keeps knock-backs and pulls on the walkable ground.
class BattlePhysics {
public:
    /// Where a straight move ends: at the ground's edge if it meets one, else at `to`. Heights count as 0.
    Vec3 GetMoveablePos(Vec3 from, Vec3 to, int areaMask) const;
};

} // namespace velmora
