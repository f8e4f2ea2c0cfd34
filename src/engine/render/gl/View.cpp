/*
 * Derives from one combined matrix what culling, sorting and sizing need. The constructor extracts
 * six planes facing inwards, which Sees, HoldsAll and DepthOf then measure against. Of takes the
 * matrix from a camera, and Overlay makes one in which a unit is a pixel.
 */
#include "engine/render/gl/View.h"

#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace engine {

View View::Of(const Camera& camera, Vec2i size) {
    return {camera.ProjectionMatrix() * camera.ViewMatrix(), camera.Owner().Rotation(), size};
}

View View::Overlay(Vec2i size) {
    const Vec2 extent = size;
    return {glm::orthoLH_NO(0.f, extent.x, 0.f, extent.y, -4 * extent.y, 4 * extent.y), kNoRotation, size};
}

View::View(const Mat4& matrix, Quat rotation, Vec2i size) : matrix(matrix), rotation(rotation), size(size) {
    // glm indexes columns, so the transpose gives access to rows.
    const Mat4 rows = glm::transpose(matrix);
    for (int i = 0; i < 6; ++i) {
        // Pairs run left and right, bottom and top, near and far: planes 4 and 5 bound the depth.
        const Vec4 plane = rows[3] + (i % 2 ? -rows[i / 2] : rows[i / 2]);
        // At unit length, the plane equation gives a distance that can be compared with a radius.
        planes_[i] = plane / Length(Vec3(plane));
    }
    // For an overlay 1080 high, the row has length 2 / 1080, which gives 1 pixel a unit.
    pixelsAtUnitDistance_ = Length(Vec3(rows[1])) * size.y / 2;
    // Seen in perspective, clip depth is a * w + b, so that depth from 0 to 1 is (a + 1 + b / w) / 2.
    const Vec3 ahead(rows[3]);
    // Without perspective this row has no direction, and dividing by its square would fail.
    if (const float squared = glm::dot(ahead, ahead); squared > 0) {
        const float a = glm::dot(Vec3(rows[2]), ahead) / squared;
        depthPerNearness_ = std::abs(rows[2].w - a * rows[3].w) / 2;
    }
}

bool View::Sees(const BoundingSphere& sphere) const {
    const auto reachesIn = [&](Vec4 plane) { return glm::dot(Vec3(plane), sphere.centre) + plane.w >= -sphere.radius; };
    // A sphere of radius 0 is never seen. One near a corner may pass while outside, as each plane
    // is tested alone.
    return sphere.radius > 0 && std::ranges::all_of(planes_, reachesIn);
}

bool View::HoldsAll(const BoundingSphere& sphere) const {
    const auto within = [&](Vec4 plane) { return glm::dot(Vec3(plane), sphere.centre) + plane.w >= sphere.radius; };
    return within(planes_[4]) && within(planes_[5]);
}

// Leaves out the plane's offset, so depths serve to compare points within one view.
float View::DepthOf(Vec3 point) const {
    return glm::dot(Vec3(planes_[4]), point);
}

float View::PixelsPerUnit(Vec3 point) const {
    // The floor of 0.5 keeps the result finite for a point level with the eye.
    return pixelsAtUnitDistance_ / std::max(std::abs((matrix * Vec4(point, 1)).w), 0.5f);
}

} // namespace engine
