/*
 * Casts a ray at each collider in the roster whose layer is in the mask; the single cast takes the
 * first of the sorted hits.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/Roster.h"

namespace engine {

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    // Collider::Raycast adds up distances along the ray, so the direction must have length 1.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::vector<RayHit> hits;
    for (Collider* collider : Roster<Collider>::Members())
        if (layers & Layers::Bit(collider->Owner().layer))
            if (const std::optional<float> distance = collider->Raycast(unit, std::min(maxDistance, 1e6f)))
                hits.push_back({collider, unit.At(*distance), *distance});
    // Equal distances keep the roster's order.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

} // namespace engine
