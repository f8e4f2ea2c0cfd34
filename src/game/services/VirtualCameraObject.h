#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/TargetGroup.h"
#include "game/utility/Prelude.h"

namespace engine {
class Animator;
}

namespace velmora {

ENGINE_ENUM(CameraModeType, Normal, Battle, BattlePan, BattleLobby, BattleStart, BattleEnd, RandomBox,
            BattleEventDirecting, NormalFollowFocus);

/// The virtual camera of one camera mode, with its parts. It may outlive the scene that they came from, so
/// every part can be gone.
struct VirtualCameraObject {
    /// Takes the child of `container` that has this name.
    VirtualCameraObject(ObjectHandle container, std::string name, CameraModeType nextMode, CameraBlend nextBlend);

    /// Makes this the mode's camera and finds its parts.
    void TakeCamera(Handle<VirtualCamera> camera);
    void SetActive(bool active, ObjectHandle lookTarget = {}, ObjectHandle followTarget = {});
    /// On top of the default offset.
    void SetOffset(Vec3 offset);
    void SetDefaultOffset(Vec3 offset);
    void SetBlendMode(CameraBrain& brain) const { brain.defaultBlend = nextBlend; }
    void SetZoomMinMax(float min, float max);
    void ResetNormalCam();
    std::string ToString() const;

    std::string name;
    ObjectHandle obj;
    Handle<VirtualCamera> vcam;
    ObjectHandle cameraTrans;
    Handle<Animator> ani;
    Handle<TargetGroup> targetGroup;
    Handle<CameraOffset> cameraOffset;
    Handle<Transposer> transposer;
    Handle<FramingTransposer> framingTransposer;
    Handle<Composer> composer;

    /// The mode entered when this one's animation ends, and the blend with which this one is left.
    CameraModeType nextCameraModeType;
    CameraBlend nextBlend;

    Vec3 initialPos;
    Quat initialRot;
    Vec3 defaultOffset;
    float minZoomDist = 30;
    float maxZoomDist = 80;
    float nowDistance = 55;
    float leftSelectUnitYCurveTime = 0;
    Vec3 unitYCurveSavedPosition;
};

/// A pose of a mode's camera that can be put back later.
struct CameraPositionInfo {
    static CameraPositionInfo Of(const VirtualCameraObject& camera, bool useInitial);
    void RestoreTo(VirtualCameraObject& camera) const;

    float nowDistance = 0;
    Vec3 pos;
    Quat rot;
    Vec3 offset;
};

} // namespace velmora
