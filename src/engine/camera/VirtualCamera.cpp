/*
 * Picks the camera to show and works out its shot. Shoot places the object by its follow target
 * first, then turns it toward lookAt from the new position, so the order of the two matters.
 * Position, rotation and field of view stay in the object and the camera between calls, and each
 * damped step starts from them.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraRig.h"
#include "engine/camera/TargetGroup.h"
#include "engine/core/Screen.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {

/// A target as a ball: a point, or all of a group.
struct Subject {
    Vec3 centre;
    float radius = 0;
};

Subject SubjectOf(SceneObject& target) {
    // A group must be gathered before its position is read, since Gather moves the group's object.
    TargetGroup* group = target.FindComponent<TargetGroup>();
    const float radius = group ? group->Gather() : 0;
    return {target.Position(), radius};
}

/// The vertical angle at which a ball fills its share of the narrower side of the screen.
float FittingFieldOfView(const FramingTransposer& framing, float radius) {
    // On a screen taller than wide the width is the tighter side, so the half height grows to make
    // up for it. Radius 2, share 0.5 and aspect 0.5 give 2 / 0.5 / 0.5 = 8, which at distance 8 is
    // 90 degrees before the limits apply.
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    const float halfHeight = radius / framing.groupFramingSize / std::min(aspect, 1.f);
    return Clamp(2 * std::atan2(halfHeight, framing.cameraDistance) * kRadToDeg, framing.minimumFov,
                 framing.maximumFov);
}

template <class Part> const Part* RunningPart(const SceneObject& object) {
    const Part* part = object.FindComponent<Part>();
    return part && part->IsEnabled() ? part : nullptr;
}

} // namespace

ENGINE_COMPONENT(VirtualCamera);
ENGINE_COMPONENT(Transposer);
ENGINE_COMPONENT(FramingTransposer);
ENGINE_COMPONENT(Composer);
ENGINE_COMPONENT(CameraOffset);

Handle<VirtualCamera> VirtualCamera::Foremost() {
    VirtualCamera* best = nullptr;
    // The >= hands a tie to the camera that comes later in the roster.
    for (VirtualCamera* camera : Roster<VirtualCamera>::Members())
        if (!best || camera->priority >= best->priority)
            best = camera;
    return best;
}

CameraShot VirtualCamera::Shoot(float seconds) {
    // After `damping` seconds a hundredth of the gap is left.
    const auto share = [&](float damping) {
        // With damping 0.5 and a step of 0.25 seconds, 0.01 to the power 0.5 leaves 0.1 of the
        // gap, so the share is 0.9. For a target at rest, two half steps end where one whole step
        // does.
        return settled_ && damping > 0 ? 1 - std::pow(0.01f, seconds / damping) : 1;
    };
    SceneObject& object = Owner();

    if (follow) {
        const Subject subject = SubjectOf(*follow);
        if (const auto* framing = RunningPart<FramingTransposer>(object)) {
            // Backs away along the direction the object faces now; a Composer turns it only
            // further down.
            const Vec3 wanted =
                subject.centre + framing->trackedObjectOffset - object.Forward() * framing->cameraDistance;
            object.SetPosition(Lerp(object.Position(), wanted, share(framing->damping)));
            if (framing->groupFramingSize > 0 && subject.radius > 0)
                fieldOfView = Lerp(fieldOfView, FittingFieldOfView(*framing, subject.radius), share(framing->damping));
        } else if (const auto* transposer = RunningPart<Transposer>(object)) {
            const Vec3 wanted = subject.centre + transposer->followOffset;
            object.SetPosition(Lerp(object.Position(), wanted, share(transposer->damping)));
        }
    }
    if (const auto* composer = RunningPart<Composer>(object); composer && lookAt) {
        const Vec3 aim = SubjectOf(*lookAt).centre + composer->trackedObjectOffset - object.Position();
        object.SetRotation(Slerp(object.Rotation(), LookRotation(aim), share(composer->damping)));
    }
    settled_ = true;

    CameraShot shot{object.Position(), object.Rotation(), fieldOfView};
    // Added to the returned shot and not to the object, so that it neither builds up over calls
    // nor disturbs the damping.
    if (const auto* shift = RunningPart<CameraOffset>(object))
        shot.position += shot.rotation * shift->offset;
    return shot;
}

void VirtualCamera::OnEnable() {
    settled_ = false;
    Roster<VirtualCamera>::Join(this);
}

void VirtualCamera::OnDisable() {
    Roster<VirtualCamera>::Leave(this);
}

} // namespace engine
