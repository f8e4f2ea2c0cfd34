/*
 * Swings a body's heading on the ground plane from where it faced at Aim to a new direction, over
 * the time given to Start.
 */
#include "game/battle/movement/Turn.h"

#include "game/utility/VLUtility_Math.h"

namespace velmora {

bool Turn::Aim(const SceneObject& body, Vec3 lookDir) {
    fromLookDir = GroundDirection(body.Forward());
    if (VLUtility::Approximately(fromLookDir, lookDir))
        return false;
    toLookDir = GroundDirection(lookDir);
    return true;
}

void Turn::Update(SceneObject& body, float deltaTime) {
    if (lookDirLeftTime <= 0)
        return;
    lookDirLeftTime = std::max(lookDirLeftTime - deltaTime, 0.f);
    // With 0.1 seconds set and 0.025 left, the body is 0.75 of the way round.
    body.SetForward(Slerp(fromLookDir, toLookDir, Clamp01(1 - lookDirLeftTime / lookDirTimeLength)));
}

} // namespace velmora
