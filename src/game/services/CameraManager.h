#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Camera.h"
#include "game/data/CameraPanLimitData.h"
#include "game/services/VirtualCameraObject.h"

#include <map>

namespace engine {
class PostProcess;
struct PostProfile;
} // namespace engine

namespace velmora {

class Battle;
struct CameraFraming;
enum class StageType : int;
enum class TeamType : int;
struct TouchInfo;

/// What the battle camera needs to know of a unit.
struct CameraUnit {
    ObjectHandle object;
    TeamType team;
    float radius = 0;
    bool affectCamera = true;
};

/// The component on the game camera. It keeps one virtual camera for each mode, takes those of a loaded scene in
/// place of its own, and lets the player pan, zoom and orbit in the modes that allow it. It also keeps the
/// post-processing in step with the settings and hides the world behind full-screen windows.
class CameraManager : public Component {
public:
    static inline Handle<CameraManager> Instance;

    Handle<Camera> gameCamera;
    Handle<Camera> skillBrightUnitCamera;
    CameraModeType cameraModeType = CameraModeType::Normal;

    ObjectHandle vcamContainerObj;
    std::shared_ptr<PostProfile> beautifyProfile_BattleDefault;
    std::shared_ptr<PostProfile> beautifyProfile_Darken;
    CameraPanLimitData cameraPanLimit;
    Curve zoomCurve = Curve::EaseInOut(0, 0, 1, 1);
    float zoomLerpTimeLength = 0.5f;
    Curve selectUnitYCurve;

    ENGINE_FIELDS(vcamContainerObj, beautifyProfile_BattleDefault, beautifyProfile_Darken, cameraPanLimit, zoomCurve,
                  zoomLerpTimeLength, selectUnitYCurve);

    // Modes.
    /// The battle is only ever compared, so it stays selected after it has been destroyed.
    void SetBattleOnlyMode(bool on, const Battle* battle = nullptr, StageType stageType = {});
    /// Ignored for Normal while a battle holds the camera, and for any other mode while no battle is selected.
    void SetCameraMode(CameraModeType mode, ObjectHandle touchTarget = {});
    /// Takes the mode cameras and the post-processing profile from the scene's "CameraGroup".
    void OverrideVirtualCamObject(std::string_view sceneName, bool isReverse = false);
    void OnLoadBattleScene() {}
    void OnUnloadBattleScene();
    /// Makes the battle camera glide over to these units.
    void OnBattleUnitListChanged(const Battle* battle, const std::vector<CameraUnit>& units);
    /// Takes what the battle asks the battle camera to keep in view beside its leader; kept only while the battle keeps
    /// it.
    void Frame(const Battle* battle, std::shared_ptr<CameraFraming> framing);
    /// For the next change of camera.
    void SetDefaultBlend(BlendStyle style, float seconds) { brain_->defaultBlend = {style, seconds}; }
    Handle<CameraBrain> Brain() const { return brain_; }
    VirtualCameraObject* GetVCamObject(CameraModeType mode) const;
    void RefreshBattleCameraObject();
    bool IsNormalCam() const { return IsNormalCam(cameraModeType); }
    static bool IsNormalCam(CameraModeType mode) { return mode == CameraModeType::Normal; }
    static bool IsOnWatchingMode() { return false; }
    static bool IsOnShootingMode() { return false; }
    static int ShootingModeIndex() { return 0; }
    Routine BlendVCamWithTempVCam(Action action);
    void PlayNormalEventDirectingAni(const std::string& name);
    float GetLeftNormalEventDirectingAniTime(const std::string& name) const;

    // The picture.
    /// Applies the graphics settings to the post-processing.
    void SetBeautify();
    void SetBeautifyDarken(bool on);
    bool IsCullingMaskZero() const { return gameCamera->cullingMask == 0; }
    void ChangeCullingMask(LayerMask mask);
    void RevertCullingMask();
    void RemoveSavedCullingMask() { savedCullingMask_ = kAllLayers; }
    void ShakeCam(float amplitude, float seconds, Curve curve);

    // Pan, zoom and orbit, all in real time.
    void SetCameraPanLimitData(const CameraPanLimitData& limit, bool changeInspector);
    void SetCameraPanLimitTest() { SetCameraPanLimitData(cameraPanLimit, false); }
    /// How far the camera must move to keep the ground under a finger that goes from one pixel to the other.
    Vec3 GetPanDelta(Vec2 from, Vec2 to) const;
    void TranslateCamera(Vec3 delta);
    void StartCameraZoom(float amount, float factor);
    /// To the look target, or without one to the ground.
    float GetZoomDistance() const;
    void RotateCamera(float dx, float dy);

    // Staging that is there for directed scenes; no mode uses it by itself.
    void MoveToObjectPos(Vec3 target, Vec3 offset, float zoom);
    void MoveToPosition(CameraModeType mode, Vec3 position);
    void SetDistance(CameraModeType mode, float distance);
    void PinDistance();
    Vec3 GetGroundPos(const TouchInfo& touch, int areaMask, float sampleDistance) const;
    void CameraPanAtScreenBound(const TouchInfo& touch);
    void CameraPanXZInverse(Vec3 delta);
    void UpdateDungeonFocusCam();
    void UpdateBattleUnitCam();
    /// A pinch that keeps both touched points of the ground under their fingers.
    void UpdateCameraZoom2();
    void ClampCameraPanOutBoundVer1();
    void StartInertialPanVer1(const TouchInfo& touch);
    /// Outlines the outer pan area for a tool that shows debug lines.
    void DrawCameraPanLimit(float seconds) const;
    void RefreshBattleCameraTransform();
    Routine RefreshCameraOffsetDelayed();
    CameraPositionInfo GetCurrentPositionInfo(bool useInitial) const;
    void UpdateCurrentVirtualCameraObject(CameraPositionInfo info, bool updateDistance, bool updatePosition,
                                          bool updateRoation);

    void OnCreate() override;
    void OnUpdate() override;

private:
    /// A part of the ground.
    struct PanArea {
        Vec3 Clamp(Vec3 point) const;

        float xMin = -60;
        float xMax = 60;
        float zMin = -60;
        float zMax = 60;
    };
    /// The motion that goes on for a moment after the finger has left.
    struct Flick {
        float leftTime = 0;
        float amount = 0;
        Vec3 direction;
    };
    struct Zoom {
        float start = 0;
        float change = 0;
        float leftTime = 0;
    };
    struct Glide {
        Vec3 from;
        Vec3 to;
        float leftTime = -1;
    };
    struct Shake {
        float amplitude = 0;
        float seconds = 0;
        float playTime = 0;
        Curve curve;
    };

    void TakeSceneCameras(ObjectHandle group);
    void CompleteMode();
    void RefreshBattleUnitTargets(const std::vector<CameraUnit>& units);
    Handle<Animator> DirectingAnimator() const;

    void RefreshBeautify();
    bool HasDepthOfField() const;
    void UpdateDof(ObjectHandle target);
    void UpdateDarken();
    void UpdateShakeCam();

    SceneObject& Pose() const { return *Require(selectedVcObj_).cameraTrans; }
    ObjectHandle LookTarget() const { return Require(selectedVcObj_).vcam->lookAt; }
    float Pitch() const { return EulerAngles(Pose().Rotation()).x; }
    /// The only touch, if it is the first record and began off the interface.
    static const TouchInfo* LoneWorldTouch();
    Vec3 GroundUnder(Vec2 pixel) const;
    std::optional<Vec3> ViewCentre() const;
    void UpdateControl();
    void UpdateGlide();
    void UpdateBattleCam(CameraModeType modeOnWheelDown);
    void LeanTowardFramed();
    /// Whether a corner shows within `side` of the game camera's sides, as a share of its width, or beyond its rows,
    /// from -1 at the bottom to 1 at the top.
    bool IsHidden(const std::vector<Vec3>& body, float side, float bottom, float top) const;
    void UpdatePanCam();
    void UpdateOrbitCam();
    void StopFlicks();
    void CameraPanXZ();
    void Pan(const TouchInfo* touch, std::optional<Vec3> delta);
    void ClampCameraPanOutBound();
    void StartInertialPan(const TouchInfo& touch);
    /// A bounce back when there is a way back to go, else the touch's own fling.
    void StartPanFlick(const TouchInfo& touch, Vec3 wayBack, float maxAmount);
    Vec3 WayBackInto(PanArea area) const;
    void ZoomByWheel();
    void UpdateCameraZoom();
    static bool IsPinching();
    void Pinch();
    void EaseZoom();
    void StartCameraZoomDistFit();
    void UpdateCameraZoomDistFit();
    void CameraRotXY();
    void TurnAboutLookTarget(float degrees, Vec3 axis);
    void EasePitchBack();

    Handle<CameraBrain> brain_;
    Handle<PostProcess> postProcess_;
    std::shared_ptr<PostProfile> beautifyProfile_CurrentSceneBattle_;
    std::map<CameraModeType, std::shared_ptr<VirtualCameraObject>> cameraModeObjDic_;
    /// Shared, since it stays selected when a scene's camera takes its place in the table.
    std::shared_ptr<VirtualCameraObject> selectedVcObj_;
    const Battle* selectedBattle_ = nullptr;
    bool isBattleOnlyMode_ = false;
    bool isDarken_ = false;
    LayerMask savedCullingMask_ = kAllLayers;
    ObjectHandle savedDofTarget_;
    std::weak_ptr<CameraFraming> framing_;

    PanArea outBound_;
    PanArea inBound_;
    Flick panFlick_;
    Flick orbitFlick_;
    Zoom zoom_;
    Glide glide_;
    Shake shake_;
    /// The points of the ground that a fitted pinch began on.
    std::array<Vec3, 2> pinchAnchors_;
};

} // namespace velmora
