#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// How far the camera may pan and zoom.
struct CameraPanLimitData {
    float xMin = -50.4f, xMax = 65.6f, zMin = -57.1f, zMax = 43.4f;
    float yBound = 77, boundBackDistance = 5;
    float zoomMin = 40, zoomMax = 170;

    ENGINE_FIELDS(xMin, xMax, zMin, zMax, yBound, boundBackDistance, zoomMin, zoomMax);
};

} // namespace velmora
