/*
 * Answers casts against every shape by one means, the point of the solid nearest to a given one.
 * ClosestPoint takes a world point into the collider's axes, ClosestLocalPoint solves the shape
 * there, and the casts repeat this until they touch or give up. A point inside is its own nearest
 * point, so a gap of about zero means contact.
 */
#include "engine/physics/Collider.h"

#include "engine/scene/Roster.h"
#include "engine/scene/Templates.h"

namespace engine {

ENGINE_COMPONENT(Collider);

namespace {

constexpr float kContactDistance = 1e-3f;

Vec3 ClosestInSector(Vec3 point, float radius, float halfHeight, float halfAngle) {
    Vec2 flat(point.x, point.z);
    // Outside the slice, the nearest point lies on the nearer straight side. With a half angle of
    // 45 degrees, (2, 0) goes to (1, 1); where the dot product is negative, the tip is nearest.
    if (std::abs(std::atan2(flat.x, flat.y)) > halfAngle) {
        const Vec2 edge(std::copysign(std::sin(halfAngle), flat.x), std::cos(halfAngle));
        flat = edge * std::max(glm::dot(flat, edge), 0.f);
    }
    flat = ClampLength(flat, radius);
    return {flat.x, Clamp(point.y, -halfHeight, halfHeight), flat.y};
}

} // namespace

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Vec3 middle = Owner().LocalToWorld(center);
    const Quat rotation = Owner().Rotation();
    // The scale goes to the shape and not to the point, which keeps distances in world units. A
    // mirrored axis counts by its positive size.
    return middle +
           rotation * ClosestLocalPoint(glm::conjugate(rotation) * (point - middle), glm::abs(Owner().WorldScale()));
}

Vec3 Collider::ClosestLocalPoint(Vec3 point, Vec3 scale) const {
    const float wideRadius = radius * std::max(scale.x, scale.z);
    const float halfHeight = height * scale.y / 2;
    switch (shape) {
    case ColliderShape::sphere: return ClampLength(point, std::max(wideRadius, radius * scale.y));
    case ColliderShape::sector: return ClosestInSector(point, wideRadius, halfHeight, angle / 2 * kDegToRad);
    case ColliderShape::capsule: {
        // Half the stretch between the caps' centres: a height of 2 and a radius of 0.5 give 0.5.
        // A capsule too short for its radius becomes a sphere.
        const float reach = std::max(halfHeight - wideRadius, 0.f);
        const Vec3 onAxis(0, Clamp(point.y, -reach, reach), 0);
        return onAxis + ClampLength(point - onAxis, wideRadius);
    }
    default: return glm::clamp(point, -size * scale / 2.f, size * scale / 2.f);
    }
}

std::optional<float> Collider::Raycast(const Ray& ray, float maxDistance) const {
    // The ray can always go as far as the solid is away, which serves every shape alike.
    float travelled = 0;
    for (int step = 0; step < 128 && travelled <= maxDistance; ++step) {
        const float gap = Distance(ray.At(travelled), ClosestPoint(ray.At(travelled)));
        // Contact at the very first step means that the ray starts in the solid.
        if (gap < kContactDistance)
            return step > 0 ? std::optional(travelled) : std::nullopt;
        travelled += gap;
    }
    return std::nullopt;
}

bool Collider::IsHitByFallingSphere(Vec3 start, float sphereRadius) const {
    if (!IsRunning())
        return false;
    // Going back and forth between the solid and the line of the fall ends at their nearest points; for an
    // upright solid, in one round.
    Vec3 onLine(start.x, std::min(start.y, Owner().LocalToWorld(center).y), start.z);
    for (int round = 0; round < 16; ++round) {
        const Vec3 onSolid = ClosestPoint(onLine);
        // The sphere only falls, so its centre never rises above start.y.
        const float before = std::exchange(onLine.y, std::min(start.y, onSolid.y));
        if (Distance(onLine, onSolid) <= sphereRadius + kContactDistance)
            return true;
        if (std::abs(onLine.y - before) < kContactDistance)
            break;
    }
    return false;
}

void Collider::OnEnable() {
    Roster<Collider>::Join(this);
}

void Collider::OnDisable() {
    Roster<Collider>::Leave(this);
}

} // namespace engine
