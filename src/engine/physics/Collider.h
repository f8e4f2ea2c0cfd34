#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace engine {

/// A capsule stands upright. A sector is a slice of an upright cylinder, centred on +z.
ENGINE_ENUM(ColliderShape, box, sphere, capsule, sector);

/// A solid that casts can hit. Nothing is simulated: it is always just where its object is.
class Collider : public Component {
public:
    ColliderShape shape = ColliderShape::box;
    Vec3 center = kZero;
    /// Of a box.
    Vec3 size = kOne;
    float radius = 0.5f;
    /// Of a capsule or a sector, from end to end.
    float height = 2;
    /// The whole opening of a sector; 360 makes it a cylinder.
    float angle = 90;

    ENGINE_FIELDS(shape, center, size, radius, height, angle);

    /// The point of the solid nearest to one in the world.
    Vec3 ClosestPoint(Vec3 point) const;
    /// How far along the ray it is hit. A ray that starts inside does not hit.
    std::optional<float> Raycast(const Ray& ray, float maxDistance) const;
    /// Whether a sphere that falls straight down from `start` touches it. A collider that is not running
    /// is never touched.
    bool IsHitByFallingSphere(Vec3 start, float sphereRadius) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// In the object's unscaled axes, from the centre.
    Vec3 ClosestLocalPoint(Vec3 point, Vec3 scale) const;
};

} // namespace engine
