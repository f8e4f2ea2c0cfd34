/*
 * Walks object trees depth first, parent before children, through one recursive helper that both
 * traversals share; the text dump is built on the one that reports depth. The deep search recurses
 * on its own instead, trying the engine's Find at each level before it enters the children.
 */
#include "game/utility/TransformExtensions.h"

#include "engine/ui/Rectangle.h"
#include "game/utility/Format.h"
#include "game/utility/StringExtensions.h"

namespace velmora::TransformExtensions {
namespace {

/// Children are taken by index, since `enter` may add to the tree. It returns whether to go below the node.
void WalkTree(ObjectHandle node, int depth, const auto& enter) {
    if (!enter(node, depth))
        return;
    // Handle and count are tested again on each round, because `enter` may have destroyed the node
    // or changed its children.
    for (int i = 0; node && i < node->ChildCount(); ++i)
        WalkTree(node->Child(i), depth + 1, enter);
}

} // namespace

void TraverseDescendents(ObjectHandle transform, const std::function<void(ObjectHandle)>& action,
                         const std::function<bool(ObjectHandle)>& breakAction) {
    WalkTree(transform, 0, [&](ObjectHandle node, int) {
        // Asked before `action`, so the node that ends the descent is not acted on; its siblings
        // still are visited.
        if (breakAction && breakAction(node))
            return false;
        if (action)
            action(node);
        return true;
    });
}

void TraverseDescendentsWithDepth(ObjectHandle transform, const std::function<void(ObjectHandle, int)>& action) {
    WalkTree(transform, 0, [&](ObjectHandle node, int depth) {
        action(node, depth);
        return true;
    });
}

std::string PrintChildren(ObjectHandle transform) {
    std::string text;
    TraverseDescendentsWithDepth(transform, [&](ObjectHandle node, int depth) {
        text += StringExtensions::Multiply("  ", depth) + Format("{0} : {1}\n", node->name, node->IsActive());
    });
    return text;
}

Handle<Rectangle> GetRectTransform(ObjectHandle transform) {
    return transform->GetComponent<Rectangle>();
}

ObjectHandle FindDeepChild(ObjectHandle parent, std::string_view name) {
    ObjectHandle found = parent->Find(name);
    // A match from Find above wins over one deeper inside an earlier child.
    for (int i = 0; !found && i < parent->ChildCount(); ++i)
        found = FindDeepChild(parent->Child(i), name);
    return found;
}

} // namespace velmora::TransformExtensions
