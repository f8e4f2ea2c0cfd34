#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Where a camera stands and how wide it sees.
struct CameraShot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 40;
};

/// A way of looking at the scene that a CameraBrain can show. Its pose is that of its object, moved and turned
/// by whichever parts of CameraRig.h stand beside it.
class VirtualCamera : public Component {
public:
    /// The highest is shown; among equals, the one enabled last.
    int priority = 10;
    /// Vertical, in degrees.
    float fieldOfView = 40;
    ObjectHandle follow;
    ObjectHandle lookAt;

    ENGINE_FIELDS(priority, fieldOfView, follow, lookAt);

    /// The running camera that is to be shown, if any.
    static Handle<VirtualCamera> Foremost();

    /// Moves on by so many seconds. The first shot after being enabled is not damped.
    CameraShot Shoot(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool settled_ = false;
};

} // namespace engine
