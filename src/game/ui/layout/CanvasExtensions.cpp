/*
 * Converts world and screen points by way of the viewport, so the scaling to canvas units is done
 * in one place.
 */
#include "game/ui/layout/CanvasExtensions.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rectangle.h"

namespace velmora {

Vec3 CanvasExtensions::WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition, Handle<Camera> camera) {
    return ViewportToCanvasPosition(canvas, (camera ? camera : Camera::Main())->WorldToViewportPoint(worldPosition));
}

Vec3 CanvasExtensions::ViewportToCanvasPosition(const Canvas& canvas, Vec3 viewportPosition) {
    // Viewport 0.5 is the centre: on a canvas 1920 wide, x = 0.75 gives 480. Depth is dropped.
    return {(Vec2(viewportPosition) - 0.5f) * Require(Rectangle::On(canvas.Owner())).Size(), 0};
}

Vec3 CanvasExtensions::ScreenToCanvasPosition(const Canvas& canvas, Vec3 screenPosition) {
    return ViewportToCanvasPosition(canvas, Camera::ScreenToViewportPoint(screenPosition));
}

} // namespace velmora
