#include "game/services/DrawnBox.h"

#include "engine/render/MeshRenderer.h"

namespace velmora {
namespace {

void AddCorners(const Extent& box, const SceneObject& space, std::vector<Vec3>& corners) {
    if (box.Empty())
        return;
    for (int i = 0; i < 8; ++i)
        corners.push_back(space.LocalToWorld(box.Corner(i)));
}

} // namespace

std::vector<Vec3> DrawnCorners(const SceneObject& body) {
    std::vector<Vec3> corners;
    for (const Handle<MeshRenderer>& renderer : body.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->mesh)
            continue;
        const std::vector<Extent>& parts = renderer->mesh->Extents();
        AddCorners(parts[0], renderer->Owner(), corners);
        const std::vector<ObjectHandle>& bones = renderer->Bones();
        for (size_t i = 0; i < bones.size(); ++i)
            if (bones[i] && bones[i]->IsActiveInHierarchy())
                AddCorners(parts[i + 1], *bones[i], corners);
    }
    return corners;
}

} // namespace velmora
