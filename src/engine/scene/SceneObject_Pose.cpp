#include "engine/scene/SceneObject.h"

namespace engine {

void SceneObject::SetLocalPosition(Vec3 position) {
    SetLocalPose(position, localRotation_, localScale_);
}

void SceneObject::SetLocalRotation(Quat rotation) {
    SetLocalPose(localPosition_, rotation, localScale_);
}

void SceneObject::SetLocalScale(Vec3 scale) {
    SetLocalPose(localPosition_, localRotation_, scale);
}

void SceneObject::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    // Much of a frame's posing puts things where they already are: a billboard faces the camera again, a bone that
    // the clip leaves alone goes back to rest. A move would mark the whole subtree for its matrices to be made anew.
    if (position == localPosition_ && rotation == localRotation_ && scale == localScale_)
        return;
    localPosition_ = position;
    localRotation_ = rotation;
    localScale_ = scale;
    MarkMoved();
}

Quat SceneObject::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

Vec3 SceneObject::WorldScale() const {
    return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

void SceneObject::SetForward(Vec3 direction) {
    if (Normalized(direction) != kZero)
        SetRotation(LookRotation(direction));
}

const Mat4& SceneObject::WorldMatrix() const {
    if (moved_) {
        worldMatrix_ = PoseMatrix(localPosition_, localRotation_, localScale_);
        if (parent_)
            worldMatrix_ = parent_->WorldMatrix() * worldMatrix_;
        moved_ = false;
    }
    return worldMatrix_;
}

Vec3 SceneObject::WorldToLocal(Vec3 point) const {
    if (parent_)
        point = parent_->WorldToLocal(point);
    point -= localPosition_;
    if (localRotation_ != kNoRotation)
        point = glm::conjugate(localRotation_) * point;
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = localScale_[axis] != 0 ? point[axis] / localScale_[axis] : 0;
    return point;
}

void SceneObject::MarkMoved() {
    // Whatever lies below a moved object is already marked.
    if (moved_)
        return;
    moved_ = true;
    for (const ObjectHandle& child : children_)
        child->MarkMoved();
}

} // namespace engine
