#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine {

struct RayHit {
    Handle<Collider> collider;
    Vec3 point;
    float distance = 0;
};

/// Casts against the running colliders whose objects lie on the given layers.
class Physics {
public:
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers);
    /// The nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers);
};

} // namespace engine
