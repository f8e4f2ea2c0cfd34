#pragma once

#include "engine/camera/VirtualCamera.h"

// The parts that move and turn the VirtualCamera on their object. A damping is the time in seconds that the
// camera needs to catch up with its target.
namespace engine {

/// Keeps the camera at a fixed offset in the world from what it follows.
class Transposer : public Component {
public:
    Vec3 followOffset{0, 0, -10};
    float damping = 0;

    ENGINE_FIELDS(followOffset, damping);
};

/// Keeps what the camera follows in the middle of the picture without turning the camera. When that is a
/// TargetGroup the view also widens, within its limits, until the whole group fits.
class FramingTransposer : public Component {
public:
    float cameraDistance = 10;
    Vec3 trackedObjectOffset;
    float damping = 0;
    /// The share of the picture that a group may fill; 0 leaves the field of view alone.
    float groupFramingSize = 0;
    float minimumFov = 3;
    float maximumFov = 60;

    ENGINE_FIELDS(cameraDistance, trackedObjectOffset, damping, groupFramingSize, minimumFov, maximumFov);
};

/// Turns the camera toward what it looks at.
class Composer : public Component {
public:
    Vec3 trackedObjectOffset;
    float damping = 0;

    ENGINE_FIELDS(trackedObjectOffset, damping);
};

/// Shifts the finished shot along the camera's own axes, undamped: for shakes.
class CameraOffset : public Component {
public:
    Vec3 offset;

    ENGINE_FIELDS(offset);
};

} // namespace engine
