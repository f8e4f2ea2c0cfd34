#pragma once

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct BoundingSphere {
    Vec3 centre;
    float radius = 0;
};

/// A component that derives from this draws the renderers at and below its object itself, through a
/// DrawList; cameras pass over them.
class RendererHost {
public:
    virtual ~RendererHost() = default;

    /// Whether a component is one; from any thread.
    static bool Hosts(const Component& component);
};

/// Something that cameras draw while it is running: a mesh, particles or a trail.
class Renderer : public Component {
public:
    /// Multiplies its colours. Clips drive it as "tint", or its alpha as "opacity", which shows unless the material is
    /// opaque.
    Color tint;
    /// What is blended is drawn in rising order of this, and from far to near within one order.
    int order = 0;

    /// Possibly shared with others, so not to be changed. May be none, which draws as a default.
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    /// This renderer's own instance, made at the first call; none when it has no material.
    std::shared_ptr<Material> GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material);

    /// In the world; the radius is 0 when there is nothing to draw.
    virtual BoundingSphere Bounds() const = 0;
    bool IsHosted() const;
    /// How much its object is enlarged in the world, along the axis where that is most.
    float LargestScale() const;

    void OnEnable() override;
    void OnDisable() override;

    ENGINE_FIELDS(material_, tint, order);

private:
    std::shared_ptr<Material> material_;
    const Material* ownInstance_ = nullptr;
};

} // namespace engine
