#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh in one call. The parts of the mesh that name a bone follow the object of that name at or
/// below the renderer's, and vanish while it is inactive.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    /// The radius of its shadow on the ground at height 0; it casts none at 0.
    float shadow = 0;

    /// True for a mesh with bones: the body of a character.
    bool IsSkinned() const;
    BoundingSphere Bounds() const override;
    /// The object of each of the mesh's bones. Throws when one does not exist.
    const std::vector<ObjectHandle>& Bones() const;

    ENGINE_DERIVED_FIELDS(Renderer, mesh, shadow);
    void AfterRead() const { Bones(); }

private:
    void Bind() const;
    BoundingSphere Measure() const;

    mutable std::shared_ptr<Mesh> boundMesh_;
    mutable std::vector<ObjectHandle> bones_;
    mutable std::optional<BoundingSphere> localBounds_;
};

} // namespace engine
