/*
 * Small helpers that act directly on the scene objects, rectangles, animators and effects passed
 * to them. The only state kept here is the list of sphere points that DrawSphere builds on first
 * use. Object handles are dereferenced without a test, so callers must pass live ones; only
 * GetAnimatorPlayTime checks its handle.
 */
#include "game/utility/SceneUtility.h"

#include "engine/animation/Animator.h"
#include "engine/core/DebugLines.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Rectangle.h"

namespace velmora::VLUtility {

ObjectHandle FindChildByNameRecursively(ObjectHandle root, std::string_view name) {
    return root->FindDeep(name);
}

// Appends all matches, the root included, each parent before its descendants. The list is not
// cleared first, so results of several calls can be gathered in it.
void FindChildrenByNameRecursively(ObjectHandle root, std::string_view name, std::vector<ObjectHandle>& found) {
    if (root->name == name)
        found.push_back(root);
    for (const ObjectHandle& child : root->Children())
        FindChildrenByNameRecursively(child, name, found);
}

ObjectHandle CopyBeside(ObjectHandle original) {
    const ObjectHandle copy = Instantiate(original, original->Parent());
    // Makes the copy active whatever the state of the original, which is left alone.
    copy->SetActive(true);
    return copy;
}

std::string GetPath(ObjectHandle object) {
    return "/" + object->Path();
}

void SetLayerRecursive(ObjectHandle object, int layer) {
    object->SetLayerRecursively(layer);
}

void CopyRectTransformValue(Rectangle& source, Rectangle& target) {
    target.SetAnchors(source.AnchorMin(), source.AnchorMax());
    target.SetPivot(source.Pivot());
    target.SetAnchoredPosition(source.AnchoredPosition());
    target.SetSizeDelta(source.SizeDelta());
    // Takes only the depth from the source. x and y are the target's own, read after the setters
    // above have run, so this step belongs last.
    target.Owner().SetLocalPosition(Vec3(Vec2(target.Owner().LocalPosition()), source.Owner().LocalPosition().z));
}

Bounds GetRectTransformBounds(const Rectangle& rectangle) {
    const std::array<Vec3, 4> corners = rectangle.WorldCorners();
    // Starts from a corner, not from zero, which would stretch the box to the world's origin.
    // Corners from x = 2 to x = 6 give a center of 4 and an extent of 2, as extents are half
    // sizes.
    Vec3 min = corners[0];
    Vec3 max = corners[0];
    for (const Vec3& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return {(min + max) / 2.f, (max - min) / 2.f};
}

void SetWorldToCanvasPosition(ObjectHandle worldObject, Rectangle& moved, const Rectangle& canvas,
                              const Camera& camera) {
    const Vec2 viewport = camera.WorldToViewportPoint(worldObject->Position());
    // Moves the origin from the viewport's corner to its middle, then scales to canvas units. A
    // viewport point of (0.75, 0.5) on a canvas of 1920 by 1080 becomes (480, 0).
    moved.SetAnchoredPosition((viewport - 0.5f) * canvas.Size());
}

const AnimationClip* GetAnimationClip(const Animator& animator, std::string_view clipName) {
    return animator.FindClip(clipName);
}

float GetAnimatorPlayTime(std::string_view clipName, Handle<Animator> animator, float defaultTime) {
    const AnimationClip* clip = animator ? animator->FindClip(clipName) : nullptr;
    return clip ? clip->length : defaultTime;
}

void ClearParticles(ObjectHandle effect) {
    const auto systems = effect->GetComponentsInChildren<ParticleSystem>();
    // All systems are cleared before the first one plays, so no Clear follows a Play.
    for (const Handle<ParticleSystem>& system : systems)
        system->Clear();
    for (const Handle<ParticleSystem>& system : systems)
        system->Play();
    for (const Handle<TrailRenderer>& trail : effect->GetComponentsInChildren<TrailRenderer>())
        trail->Clear();
}

std::vector<Vec4> MakeUnitSphere(int count) {
    // The circles lie one after another, in the xy, yz and zx planes. With a count of 4 they take
    // the indices 0 to 3, 4 to 7 and 8 to 11. A negative count gives an empty list.
    std::vector<Vec4> points(3 * std::max(count, 0));
    for (int k = 0; k < count; ++k) {
        const float angle = static_cast<float>(k) / static_cast<float>(count) * 2 * kPi;
        const float cos = std::cos(angle);
        const float sin = std::sin(angle);
        points[k] = {cos, sin, 0, 1};
        points[count + k] = {0, cos, sin, 1};
        points[2 * count + k] = {sin, 0, cos, 1};
    }
    return points;
}

void DrawSphere(Vec3 center, float radius, Color color, float duration) {
    // Without a listener there is nobody to draw for, so the work is skipped.
    if (DebugLines::drawn.Empty())
        return;
    constexpr int kPoints = 16;
    static const std::vector<Vec4> sphere = MakeUnitSphere(kPoints);
    const auto place = [&](int circle, int k) {
        // The modulo closes each circle: the segment from k = 15 ends at point 0 of the same
        // circle, not at the start of the next.
        return center + Vec3(sphere[circle * kPoints + k % kPoints]) * radius;
    };
    for (int k = 0; k < kPoints; ++k)
        for (int circle = 0; circle < 3; ++circle)
            DebugLines::drawn.Invoke(place(circle, k), place(circle, k + 1), color, duration);
}

} // namespace velmora::VLUtility
