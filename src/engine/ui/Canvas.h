#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Rectangle.h"

namespace engine {

/// Overlay: over everything, with pixels as world units. Camera: filling a camera's view, in front of it.
/// World: wherever its object stands.
ENGINE_ENUM(CanvasMode, Overlay, Camera, World);

/// The root of a tree of interface objects, which are drawn parents first and in the order of their siblings. A
/// canvas inside another is shown the same way as that one, and in its place unless it overrides the sorting.
/// Models and particles below it are drawn in that same order, with a canvas unit as their unit.
class Canvas final : public Component, public RendererHost {
public:
    CanvasMode mode = CanvasMode::Overlay;
    /// A world canvas without one is seen through the main camera, a camera canvas without one as an overlay.
    Handle<Camera> camera;
    float planeDistance = 10;
    /// Higher orders are drawn later and touched first.
    int sortOrder = 0;
    bool overrideSorting = false;

    ENGINE_FIELDS(mode, camera, planeDistance, sortOrder, overrideSorting);

    /// The outermost canvas on or above it, active or not.
    Canvas& Root();
    bool IsRoot();
    /// The camera that it is seen through; none for an overlay.
    Handle<Camera> ViewCamera();
    /// Pixels to one unit of a root canvas that fills the screen.
    float ScaleFactor();
    Vec2 WorldToScreen(Vec3 point);
    /// Sizes and places a root canvas that fills the screen. Every frame does this.
    void FitToScreen();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t rootCheckedAt_ = 0;
    bool isRoot_ = true;
};

} // namespace engine
