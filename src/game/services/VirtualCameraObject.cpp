/*
 * Gathers a mode's camera parts, switches them on and off with their targets, and saves or
 * restores their pose. The constructor finds the object by name and passes its camera to
 * TakeCamera, which looks up the optional parts. Offsets go through defaultOffset, except when
 * CameraPositionInfo puts back a complete one.
 */
#include "game/services/VirtualCameraObject.h"

#include "engine/animation/Animator.h"

namespace velmora {

// The look-up uses this->name because the parameter has already been moved from. It relies on name
// being declared before obj, as members are initialised in that order.
VirtualCameraObject::VirtualCameraObject(ObjectHandle container, std::string name, CameraModeType nextMode,
                                         CameraBlend nextBlend)
    : name(std::move(name)), obj(container->Find(this->name)), nextCameraModeType(nextMode), nextBlend(nextBlend) {
    if (!obj)
        return;
    targetGroup = obj->GetComponentInChildren<TargetGroup>(true);
    ani = obj->GetComponent<Animator>();
    if (const Handle<VirtualCamera> camera = obj->GetComponentInChildren<VirtualCamera>(true)) {
        TakeCamera(camera);
        vcam->priority = 10;
        initialPos = cameraTrans->Position();
        initialRot = cameraTrans->Rotation();
    }
}

// Leaves the priority, the initial pose and the default offset as they were; only the constructor
// records a starting pose.
void VirtualCameraObject::TakeCamera(Handle<VirtualCamera> camera) {
    vcam = camera;
    cameraTrans = camera->Object();
    cameraOffset = cameraTrans->GetComponent<CameraOffset>();
    transposer = cameraTrans->GetComponent<Transposer>();
    framingTransposer = cameraTrans->GetComponent<FramingTransposer>();
    composer = cameraTrans->GetComponent<Composer>();
}

void VirtualCameraObject::SetActive(bool active, ObjectHandle lookTarget, ObjectHandle followTarget) {
    if (!obj)
        return;
    // Drops any temporary offset on switching off as well as on, leaving the default one.
    SetOffset(kZero);
    obj->SetActive(active);
    if (!active)
        return;

    // A target group keeps its own look-at. Otherwise an empty look target clears the old one,
    // whereas an empty follow target leaves the old one in place.
    if (vcam && !targetGroup)
        vcam->lookAt = lookTarget;
    if (vcam && followTarget)
        vcam->follow = followTarget;
    if (const AnimationClip* clip = ani ? ani->CurrentClip() : nullptr)
        ani->Play(clip->name);
}

void VirtualCameraObject::SetOffset(Vec3 offset) {
    // Offsets do not add up over calls: a default of (0, 1, 0) and an offset of (0, 0, 2) give (0,
    // 1, 2) each time.
    if (cameraOffset)
        cameraOffset->offset = defaultOffset + offset;
}

void VirtualCameraObject::SetDefaultOffset(Vec3 offset) {
    if (cameraOffset)
        cameraOffset->offset = defaultOffset = offset;
}

void VirtualCameraObject::SetZoomMinMax(float min, float max) {
    minZoomDist = min;
    maxZoomDist = max;
}

void VirtualCameraObject::ResetNormalCam() {
    cameraTrans->SetPosition(initialPos);
    cameraTrans->SetRotation(initialRot);
}

std::string VirtualCameraObject::ToString() const {
    const auto describe = [](Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); };
    const std::string text =
        fmt::format("VirtualCameraObject: {}\r\npos: {}\r\nrot: {}\r\n", obj->name, describe(cameraTrans->Position()),
                    describe(EulerAngles(cameraTrans->Rotation())));
    Log::Warning(text);
    return text;
}

// The flag chooses only position and rotation; distance and offset are the current ones either
// way.
CameraPositionInfo CameraPositionInfo::Of(const VirtualCameraObject& camera, bool useInitial) {
    return {camera.nowDistance, useInitial ? camera.initialPos : camera.cameraTrans->Position(),
            useInitial ? camera.initialRot : camera.cameraTrans->Rotation(),
            camera.cameraOffset ? camera.cameraOffset->offset : kZero};
}

void CameraPositionInfo::RestoreTo(VirtualCameraObject& camera) const {
    camera.nowDistance = nowDistance;
    camera.cameraTrans->SetPosition(pos);
    camera.cameraTrans->SetRotation(rot);
    // Written directly because the saved offset already contains the default, which SetOffset
    // would add again.
    if (camera.cameraOffset)
        camera.cameraOffset->offset = offset;
}

} // namespace velmora
