#include "engine/render/MeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {

/// The bounds of a body are taken in one pose, and must also hold its leaps and swings.
constexpr float kRoomForAnimation = 1.7f;

/// The rest pose is wanted, so a bone that is scaled to nothing just now still counts.
Mat4 PoseBelow(const SceneObject& root, const SceneObject& bone) {
    if (&bone == &root || !bone.Parent())
        return Mat4(1);
    return PoseBelow(root, *bone.Parent()) *
           PoseMatrix(bone.LocalPosition(), bone.LocalRotation(), glm::max(glm::abs(bone.LocalScale()), kOne));
}

} // namespace

ENGINE_COMPONENT(MeshRenderer);

bool MeshRenderer::IsSkinned() const {
    return mesh && !mesh->BoneNames().empty();
}

BoundingSphere MeshRenderer::Bounds() const {
    Bind();
    if (!localBounds_)
        localBounds_ = Measure();
    return {Owner().LocalToWorld(localBounds_->centre), localBounds_->radius * LargestScale()};
}

const std::vector<ObjectHandle>& MeshRenderer::Bones() const {
    Bind();
    return bones_;
}

void MeshRenderer::Bind() const {
    if (boundMesh_ == mesh)
        return;
    boundMesh_ = mesh;
    localBounds_.reset();
    bones_.assign(mesh ? mesh->BoneNames().size() : 0, {});
    for (size_t i = 0; i < bones_.size(); ++i)
        if (!(bones_[i] = Owner().FindDeep(mesh->BoneNames()[i])))
            Fail("\"{}\" lacks the bone \"{}\" of its mesh", Owner().Path(), mesh->BoneNames()[i]);
}

BoundingSphere MeshRenderer::Measure() const {
    if (!mesh)
        return {};
    Extent whole = mesh->Extents()[0];
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i])
            whole.Add(mesh->Extents()[i + 1], PoseBelow(Owner(), *bones_[i]));
    if (whole.Empty())
        return {};
    return {(whole.min + whole.max) / 2.f, Distance(whole.min, whole.max) / 2 * (IsSkinned() ? kRoomForAnimation : 1)};
}

} // namespace engine
