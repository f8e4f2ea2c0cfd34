#pragma once

#include "game/battle/movement/Ground.h"

namespace velmora {

/// A turn about the vertical that takes a set time.
struct Turn {
    /// False when the body already looks that way. Otherwise Start sets the turn going.
    bool Aim(const SceneObject& body, Vec3 lookDir);
    void Start(float seconds) { lookDirTimeLength = lookDirLeftTime = seconds; }
    void Update(SceneObject& body, float deltaTime);

    Vec3 fromLookDir;
    Vec3 toLookDir;
    float lookDirTimeLength = 0.1f;
    float lookDirLeftTime = 0;
};

} // namespace velmora
