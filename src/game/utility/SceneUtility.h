#pragma once

#include "game/utility/Prelude.h"

namespace engine {
class Animator;
struct AnimationClip;
class Camera;
class Rectangle;
} // namespace engine

namespace velmora::VLUtility {

struct Bounds {
    Vec3 center;
    Vec3 extents;
};

/// The object itself, or its first descendant of that name, depth first.
ObjectHandle FindChildByNameRecursively(ObjectHandle root, std::string_view name);
void FindChildrenByNameRecursively(ObjectHandle root, std::string_view name, std::vector<ObjectHandle>& found);
/// An active copy under the same parent, as a list makes of its hidden template row.
ObjectHandle CopyBeside(ObjectHandle original);
/// "/root/child/object".
std::string GetPath(ObjectHandle object);
void SetLayerRecursive(ObjectHandle object, int layer);

void CopyRectTransformValue(Rectangle& source, Rectangle& target);
/// The upright box around its corners in the world.
Bounds GetRectTransformBounds(const Rectangle& rectangle);
/// Moves a rectangle anchored to the middle of its canvas onto what the camera sees of an object.
void SetWorldToCanvasPosition(ObjectHandle worldObject, Rectangle& moved, const Rectangle& canvas,
                              const Camera& camera);

/// Null when the animator has no such clip.
const AnimationClip* GetAnimationClip(const Animator& animator, std::string_view clipName);
/// The default stands in for a missing animator or clip.
float GetAnimatorPlayTime(std::string_view clipName, Handle<Animator> animator, float defaultTime);

/// Starts the particles and trails of a reused effect afresh.
void ClearParticles(ObjectHandle effect);

/// Three circles of `count` points each, one around each axis.
std::vector<Vec4> MakeUnitSphere(int count);
/// Debug lines, which only a development tool shows.
void DrawSphere(Vec3 center, float radius, Color color, float duration);

} // namespace velmora::VLUtility
