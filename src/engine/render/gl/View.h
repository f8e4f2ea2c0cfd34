#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

/// How the world maps to the target that is being drawn.
struct View {
    static View Of(const Camera& camera, Vec2i size);
    /// World units are pixels.
    static View Overlay(Vec2i size);

    Mat4 matrix;
    Quat rotation;
    Vec2i size;
    Sunlight sun;

    bool Sees(const BoundingSphere& sphere) const;
    /// Whether all of a sphere lies between the near and the far side, where nothing of it is clipped away by depth.
    bool HoldsAll(const BoundingSphere& sphere) const;
    /// Grows with the distance from the camera.
    float DepthOf(Vec3 point) const;
    float PixelsPerUnit(Vec3 point) const;
    /// How much the depth that the rasteriser keeps, from 0 to 1, changes as nearness, one over the distance ahead,
    /// changes by 1; 0 where it does not follow nearness.
    float DepthPerNearness() const { return depthPerNearness_; }

private:
    View(const Mat4& matrix, Quat rotation, Vec2i size);

    std::array<Vec4, 6> planes_;
    float pixelsAtUnitDistance_;
    float depthPerNearness_ = 0;
};

} // namespace engine
