#pragma once

#include "engine/navigation/Navigation.h"
#include "game/utility/Prelude.h"

namespace velmora {

/// How far from the walkable ground a thing can be and still be put back on it.
inline constexpr float kGroundReach = 10;

/// The direction with its height dropped; zero when nothing is left of it.
inline Vec3 GroundDirection(Vec3 direction) {
    return Normalized(Vec3(direction.x, 0, direction.z));
}

/// Puts the object on the walkable point nearest to `target`; it stays where it is when there is none.
inline void PlaceOnGround(SceneObject& object, Vec3 target, int areaMask) {
    if (const std::optional<Vec3> point = Navigation::Sample(target, kGroundReach, areaMask))
        object.SetPosition(*point);
}

} // namespace velmora
