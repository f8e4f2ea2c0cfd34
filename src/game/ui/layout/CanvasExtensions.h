#pragma once

#include "game/utility/Prelude.h"

namespace engine {
class Camera;
class Canvas;
} // namespace engine

/// Positions in a canvas's own units, measured from its centre.
namespace velmora::CanvasExtensions {

/// Without a camera, through the main one.
Vec3 WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition, Handle<Camera> camera = {});
Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec3 viewportPosition);
Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec3 screenPosition);

} // namespace velmora::CanvasExtensions
