#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// The direction with its height dropped; zero when nothing is left of it.
inline Vec3 GroundDirection(Vec3 direction) {
    return Normalized(Vec3(direction.x, 0, direction.z));
}

/// A turn about the vertical that takes a set time.
struct Turn {
    /// False, changing nothing, when the body already looks that way. Otherwise Start sets it going.
    bool Aim(const SceneObject& body, Vec3 lookDir);
    void Start(float seconds) { lookDirTimeLength = lookDirLeftTime = seconds; }
    void Update(SceneObject& body, float deltaTime);

    Vec3 fromLookDir;
    Vec3 toLookDir;
    float lookDirTimeLength = 0.1f;
    float lookDirLeftTime = 0;
};

} // namespace velmora
