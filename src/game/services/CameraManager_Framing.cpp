#include "engine/camera/CameraRig.h"
#include "engine/camera/TargetGroup.h"
#include "engine/core/Screen.h"
#include "game/services/CameraManager.h"

namespace velmora {
namespace {

/// The share of the picture's half width, at its middle, within which the squad and a framed object are kept.
constexpr float kFramedShare = 0.8f;
/// How far the view may draw back to frame both, as a share of its distance: the squad must not shrink out of sight.
constexpr float kMostDrawBack = 1.6f;
/// How far from the squad, in halves of the picture's width, a framed object may stand along the ground before the
/// view leans toward it or away, and how far it may lean: a tall body rises into the top of the picture sooner.
constexpr float kComfortNear = 1.1f;
constexpr float kComfortFar = 0.8f;
constexpr float kLeanZ = 0.5f;

/// The part of `gap` beyond the comfortable range, no more than `lean` either way.
float Excess(float gap, float below, float above, float lean) {
    return Clamp(gap - Clamp(gap, -below, above), -lean, lean);
}

/// Across the picture, from the squad's centre: how far the squad and the framed object reach to either side.
std::pair<float, float> Span(const TargetGroup& group, Vec3 framed, float radius) {
    const float centre = group.Owner().Position().x;
    float low = framed.x - radius - centre, high = framed.x + radius - centre;
    for (const TargetGroup::Member& member : group.members) {
        if (!member.target || member.weight <= 0)
            continue;
        low = std::min(low, member.target->Position().x - member.radius - centre);
        high = std::max(high, member.target->Position().x + member.radius - centre);
    }
    return {low, high};
}

} // namespace

void CameraManager::FrameAlso(const Battle* battle, ObjectHandle object, float radius) {
    if (battle != selectedBattle_)
        return;
    alsoFramed_ = object;
    alsoFramedRadius_ = radius;
    if (std::exchange(framedBattle_, battle) != battle)
        framedDistance_ = 0;
}

void CameraManager::LeanTowardFramed() {
    FramingTransposer* framing = selectedVcObj_->framingTransposer.Get();
    const TargetGroup* group = selectedVcObj_->targetGroup.Get();
    if (!framing || !group)
        return;
    if (framedDistance_ == 0)
        framedDistance_ = framing->cameraDistance;
    Vec3 lean = kZero;
    float drawBack = 1;
    if (alsoFramed_) {
        const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
        const float width = framedDistance_ * std::tan(selectedVcObj_->vcam->fieldOfView * kDegToRad / 2) * aspect;
        // Draw back no more than both need, then lean no more than that.
        const auto [low, high] = Span(*group, alsoFramed_->Position(), alsoFramedRadius_);
        drawBack = Clamp((high - low) / 2 / (kFramedShare * width), 1.f, kMostDrawBack);
        const float reach = kFramedShare * width * drawBack;
        lean.x = high - reach <= low + reach ? Clamp(0.f, high - reach, low + reach) : (high + low) / 2;
        const float gap = alsoFramed_->Position().z - group->Owner().Position().z;
        const float halfWidth = width * drawBack;
        lean.z = Excess(gap, kComfortNear * halfWidth, kComfortFar * halfWidth, kLeanZ * halfWidth);
    }
    framing->trackedObjectOffset = lean;
    framing->cameraDistance = framedDistance_ * drawBack;
}

} // namespace velmora
