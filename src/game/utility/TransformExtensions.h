#pragma once

#include "game/utility/Prelude.h"

namespace engine {
class Rectangle;
}

namespace velmora {
namespace TransformExtensions {

/// Visits a node and then its descendants in order. A node for which `breakAction` holds is skipped with its subtree.
void TraverseDescendents(ObjectHandle transform, const std::function<void(ObjectHandle)>& action,
                         const std::function<bool(ObjectHandle)>& breakAction = {});
void TraverseDescendentsWithDepth(ObjectHandle transform, const std::function<void(ObjectHandle, int depth)>& action);
/// The tree as indented lines of name and active switch.
std::string PrintChildren(ObjectHandle transform);
/// Unset for an object that is no part of an interface.
Handle<Rectangle> GetRectTransform(ObjectHandle transform);
/// A child by name or path; failing that, the first that the same search finds below each child.
ObjectHandle FindDeepChild(ObjectHandle parent, std::string_view name);

} // namespace TransformExtensions

inline void Show(ObjectHandle object) {
    object->SetActive(true);
}
inline void Hide(ObjectHandle object) {
    object->SetActive(false);
}
inline void Show(Handle<Component> component) {
    Show(component->Object());
}
inline void Hide(Handle<Component> component) {
    Hide(component->Object());
}
inline void SetTag(ObjectHandle object, std::string tag) {
    object->tag = std::move(tag);
}

} // namespace velmora
