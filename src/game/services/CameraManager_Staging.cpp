/*
 * Moves and frames the virtual cameras: cuts and directed animations, timed glides, panning and
 * pinching over the ground, the pan limits, and battle framing. Pinching compares points on the
 * level ground plane and shifts the camera without turning it. Some calls only store state for a
 * later one: MoveToObjectPos fills the glide that UpdateGlide plays, and StartCameraZoomDistFit
 * fixes the anchors that UpdateCameraZoomDistFit measures against.
 */
#include "engine/animation/Animator.h"
#include "engine/core/DebugLines.h"
#include "engine/core/Screen.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Templates.h"
#include "game/data/GameConfigData.h"
#include "game/services/CameraManager.h"
#include "game/services/Ground.h"
#include "game/services/InputManager.h"

namespace velmora {
namespace {

constexpr float movingToTimeLength = 1;

} // namespace

// A copy of the current camera stands in its place while `action` runs, and goes half a second
// after. The cut is set again after the wait because a frame has passed in which other code may
// have set another blend.
Routine CameraManager::BlendVCamWithTempVCam(Action action) {
    SetDefaultBlend(BlendStyle::Cut, 0);
    const ObjectHandle standIn = Instantiate(&Pose(), Pose().Parent());
    co_await EndOfFrame();
    SetDefaultBlend(BlendStyle::Cut, 0);
    action();
    co_await Seconds(0.5f);
    Destroy(standIn);
}

Handle<Animator> CameraManager::DirectingAnimator() const {
    return Pose().Parent()->GetComponent<Animator>();
}

void CameraManager::PlayNormalEventDirectingAni(const std::string& name) {
    DirectingAnimator()->Play(name);
}

float CameraManager::GetLeftNormalEventDirectingAniTime(const std::string& name) const {
    Animator& animator = *DirectingAnimator();
    const AnimationClip* clip = animator.CurrentClip();
    // A 2 second clip at 0.25 has 1.5 seconds left. Past its end the clamp gives 0, and another
    // clip or none gives 0 as well.
    return clip && clip->name == name ? clip->length * Clamp01(1 - animator.NormalizedTime()) : 0;
}

void CameraManager::MoveToObjectPos(Vec3 target, Vec3 offset, float zoom) {
    // Only records the glide. The end point lies `zoom` behind the target along the view, so the
    // target plus offset ends up straight ahead.
    glide_ = {Pose().Position(), target + offset - Pose().Forward() * zoom, movingToTimeLength};
}

void CameraManager::UpdateGlide() {
    // Unscaled time keeps the glide at its own pace whatever the game speed. With 0.25 left of 1,
    // the camera is three quarters of the way.
    glide_.leftTime -= Time::UnscaledDelta();
    // The camera may have gone with its scene.
    if (selectedVcObj_ && selectedVcObj_->cameraTrans)
        Pose().SetPosition(Lerp(glide_.from, glide_.to, 1 - glide_.leftTime / movingToTimeLength));
}

void CameraManager::MoveToPosition(CameraModeType mode, Vec3 position) {
    Require(GetVCamObject(mode)).cameraTrans->SetPosition(position);
}

void CameraManager::SetDistance(CameraModeType mode, float distance) {
    Require(GetVCamObject(mode)).nowDistance = distance;
}

void CameraManager::PinDistance() {
    const Vec3 target = LookTarget()->Position();
    Pose().SetPosition(target - Pose().Forward() * selectedVcObj_->nowDistance);
}

Vec3 CameraManager::GetGroundPos(const TouchInfo& touch, int areaMask, float sampleDistance) const {
    const Ray ray = gameCamera->ScreenPointToRay(touch.position);
    // A ray that is level or points away from the ground has no point to give.
    if (Ground::DistanceAlong(ray) <= 0)
        return kZero;
    const Vec3 point = Ground::PointOn(ray) * Vec3(1, 0, 1);
    // The flattened point itself is the answer when navigation finds nothing within reach.
    return Navigation::Sample(point, sampleDistance, static_cast<AreaMask>(areaMask)).value_or(point);
}

void CameraManager::CameraPanAtScreenBound(const TouchInfo& touch) {
    const GameConfigData& config = GameConfigData::Instance();
    const auto push = [&](float at) {
        // With a boundary of 0.1, a touch at 0.05 of the width pushes -1, at 0.95 pushes 1 and at
        // 0.5 nothing. Height on the screen becomes world z.
        return at < config.holdMoveBoundaryDistance ? -1.f : at > 1 - config.holdMoveBoundaryDistance ? 1.f : 0.f;
    };
    const Vec2 viewport = touch.position / Vec2(Screen::size);
    if (const Vec3 direction(push(viewport.x), 0, push(viewport.y)); direction != kZero)
        CameraPanXZInverse(direction * config.holdMoveBoundaryPanSpeed);
}

void CameraManager::CameraPanXZInverse(Vec3 delta) {
    const TouchInfo* touch = LoneWorldTouch();
    const bool held = touch && (touch->phase == PointerPhase::Moved || touch->phase == PointerPhase::Stationary);
    Pan(touch, held ? std::optional(delta) : std::nullopt);
}

void CameraManager::UpdateBattleUnitCam() {
    UpdateBattleCam(CameraModeType::BattlePan);
}

void CameraManager::UpdateCameraZoom2() {
    if (!IsPinching())
        return;
    const auto& [a, b] = InputManager::Instance->touches;
    // A finger that has just landed sets new anchors, since the old ones belong to another pair of
    // ground points.
    if (a.phase == PointerPhase::Began || b.phase == PointerPhase::Began)
        StartCameraZoomDistFit();
    else
        UpdateCameraZoomDistFit();
}

void CameraManager::StartCameraZoomDistFit() {
    const auto& [a, b] = InputManager::Instance->touches;
    pinchAnchors_ = {GroundUnder(a.position), GroundUnder(b.position)};
    Log::Error("start {}", GetZoomDistance());
}

void CameraManager::UpdateCameraZoomDistFit() {
    const auto& [a, b] = InputManager::Instance->touches;
    const Vec3 underA = GroundUnder(a.position);
    const Vec3 underB = GroundUnder(b.position);
    const float span = Distance(underA, underB);
    if (Approximately(span, 0))
        return;
    // The camera and the two points form a triangle whose angles the fingers fix, so only its size is to be found.
    const float scale = Distance(pinchAnchors_[0], pinchAnchors_[1]) / span;
    const Vec3 midpoint = (underA + underB) / 2.f;
    // Anchors 4 apart with 2 under the fingers now give a scale of 2: the camera goes twice as far
    // from the midpoint, and the fingers span 4 again.
    Pose().SetPosition((pinchAnchors_[0] + pinchAnchors_[1]) / 2.f + (Owner().Position() - midpoint) * scale);
}

Vec3 CameraManager::WayBackInto(PanArea area) const {
    // The limits hold for a camera at `yBound`; a lower one looks less far ahead and may go further.
    const Vec3 position = Pose().Position();
    const float drop = position.y - cameraPanLimit.yBound;
    // At 4 below `yBound`, looking down at 45 degrees, the shift is 4, so both z limits move 4
    // forward. A level view gives no shift.
    const float shift = -Ground::PointOn({Vec3(0, drop, 0), Pose().Forward()}).z;
    area.zMin += shift;
    area.zMax += shift;
    return area.Clamp(position) - position;
}

void CameraManager::ClampCameraPanOutBoundVer1() {
    TranslateCamera(WayBackInto(outBound_));
}

void CameraManager::StartInertialPanVer1(const TouchInfo& touch) {
    constexpr float kMaxFling = 3;
    StartPanFlick(touch, WayBackInto(inBound_), kMaxFling);
}

void CameraManager::DrawCameraPanLimit(float seconds) const {
    const auto& [xMin, xMax, zMin, zMax] = outBound_;
    const float y = cameraPanLimit.yBound;
    const std::array<Vec3, 4> corners{{{xMin, y, zMin}, {xMax, y, zMin}, {xMax, y, zMax}, {xMin, y, zMax}}};
    for (size_t i = 0; i < corners.size(); ++i)
        DebugLines::drawn.Invoke(corners[i], corners[(i + 1) % corners.size()], kWhite, seconds);
}

void CameraManager::RefreshBattleCameraTransform() {
    if (!selectedVcObj_) {
        Log::Error("RefreshBattleCameraTransform: no camera is selected");
        return;
    }
    const GameConfigData& config = GameConfigData::Instance();
    if (FramingTransposer* framing = selectedVcObj_->framingTransposer.Get(); framing && config.useFramingTransposer) {
        framing->cameraDistance = config.framingTransposerCameraDistance;
        framing->minimumFov = config.minFov;
        framing->maximumFov = config.maxFov;
        framing->groupFramingSize = config.groupFramingSize;
    }
    if (config.useVirtualCameraOffset)
        selectedVcObj_->SetDefaultOffset({-config.movingCameraOffsetX, 0, 0});
}

Routine CameraManager::RefreshCameraOffsetDelayed() {
    co_await NextFrame();
    RefreshBattleCameraTransform();
}

CameraPositionInfo CameraManager::GetCurrentPositionInfo(bool useInitial) const {
    return CameraPositionInfo::Of(Require(GetVCamObject(cameraModeType)), useInitial);
}

void CameraManager::UpdateCurrentVirtualCameraObject(CameraPositionInfo info, bool updateDistance, bool updatePosition,
                                                     bool updateRoation) {
    const CameraPositionInfo current = GetCurrentPositionInfo(false);
    // Whatever is not switched on keeps its current value. The offset has no switch and always
    // comes from `info`.
    const CameraPositionInfo wanted{updateDistance ? info.nowDistance : current.nowDistance,
                                    updatePosition ? info.pos : current.pos, updateRoation ? info.rot : current.rot,
                                    info.offset};
    // The lookup is not checked again: GetCurrentPositionInfo has already put the same mode
    // through Require.
    wanted.RestoreTo(*GetVCamObject(cameraModeType));
}

} // namespace velmora
