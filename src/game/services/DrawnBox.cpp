/*
 * Gathers the eight world-space corners of each drawn box under an object, renderer by renderer
 * and then bone by bone, with the id of the object that places each box.
 */
#include "game/services/DrawnBox.h"

#include "engine/render/MeshRenderer.h"

namespace velmora {
namespace {

void AddCorners(const Extent& box, const SceneObject& space, std::vector<Vec3>& corners, std::vector<uint64_t>* parts) {
    if (box.Empty())
        return;
    for (int i = 0; i < 8; ++i)
        corners.push_back(space.LocalToWorld(box.Corner(i)));
    // One id for eight corners: `parts[i]` goes with corners 8i to 8i + 7, so an empty box must
    // add neither.
    if (parts)
        parts->push_back(Handle<const SceneObject>(&space).Id());
}

} // namespace

std::vector<Vec3> DrawnCorners(const SceneObject& body, std::vector<uint64_t>* parts) {
    std::vector<Vec3> corners;
    if (parts)
        parts->clear();
    for (const Handle<MeshRenderer>& renderer : body.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->mesh)
            continue;
        const std::vector<Extent>& extents = renderer->mesh->Extents();
        AddCorners(extents[0], renderer->Owner(), corners, parts);
        const std::vector<ObjectHandle>& bones = renderer->Bones();
        // Extent 0 follows the renderer's own object and extent i + 1 follows bone i.
        for (size_t i = 0; i < bones.size(); ++i)
            if (bones[i] && bones[i]->IsActiveInHierarchy())
                AddCorners(extents[i + 1], *bones[i], corners, parts);
    }
    return corners;
}

} // namespace velmora
