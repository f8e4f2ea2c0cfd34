/*
 * Clips a straight move with a navigation ray cast; a move of almost no length skips the cast.
 */
#include "game/battle/movement/BattlePhysics.h"

#include "engine/navigation/Navigation.h"

namespace velmora {

Vec3 BattlePhysics::GetMoveablePos(Vec3 from, Vec3 to, int areaMask) const {
    from.y = to.y = 0;
    if (Approximately(from.x, to.x) && Approximately(from.z, to.z))
        return from;
    return Navigation::Raycast(from, to, areaMask).value_or(to);
}

} // namespace velmora
