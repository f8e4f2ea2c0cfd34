/*
 * Turns touches, pinches and the mouse wheel into motion of the selected virtual camera, with
 * UpdateControl choosing the gestures by camera mode. Pan and orbit work alike: a moving finger
 * drives the camera directly and cancels any flick, while lifting it stores a flick that later
 * frames play out. Wheel and pinch move nothing themselves but record a start, a change and a time
 * in zoom_, which EaseZoom then works off. The helpers read and write the pose of the selected
 * camera, so one must be selected first, and orbiting needs a look target as well.
 */
#include "engine/core/Screen.h"
#include "game/services/CameraManager.h"
#include "game/services/Ground.h"
#include "game/services/InputManager.h"

namespace velmora {
namespace {

constexpr float kPanFlickSeconds = 0.5f;
constexpr float kOrbitFlickSeconds = 0.3f;
/// The longest fling that counts, in pixels, and the share of it that a fresh flick moves on by in a frame.
constexpr float kMaxPanFling = 20;
constexpr float kPanFlickShare = 0.03f;
constexpr float kMaxOrbitFling = 3;
constexpr float kOrbitFlickShare = 0.2f;
constexpr float kPinchZoomGain = 300000;
/// How far two spreading fingers travel before they restart the battle camera.
constexpr float kPinchRestartCm = 2;
constexpr float kPitchEaseRate = 10;
constexpr float zoom_mousScrollDelta = 8;
constexpr float kDegreesPerScreen = 200;
/// The pitch that an orbit can reach, and the narrower range that it eases back into.
constexpr float CameraRotAroundX_MinDegree = 5;
constexpr float CameraRotAroundX_MaxDegree = 80;
constexpr float CameraRotAroundXBounce_MinDegree = 6;
constexpr float CameraRotAroundXBounce_MaxDegree = 79;
constexpr float selectUnitCurveTime = 0.5f;
constexpr float selectUnitCurveScale = 2;

// Pan and pinch ask this before they act; the wheel and the orbit do not.
bool IsInputFree() {
    return InputManager::currentInputLock.inputLockType == InputLockType::None;
}

/// Real time is taken off a timer; false when it had run out before.
bool CountDown(float& leftTime) {
    if (leftTime <= 0)
        return false;
    // The frame that reaches 0 still returns true, so callers get one last step at exactly 0.
    // EaseZoom relies on it to land on the end of its curve.
    leftTime = std::max(leftTime - Time::UnscaledDelta(), 0.f);
    return true;
}

} // namespace

Vec3 CameraManager::PanArea::Clamp(Vec3 point) const {
    return {engine::Clamp(point.x, xMin, xMax), point.y, engine::Clamp(point.z, zMin, zMax)};
}

void CameraManager::SetCameraPanLimitData(const CameraPanLimitData& limit, bool changeInspector) {
    if (changeInspector)
        cameraPanLimit = limit;
    const float margin = limit.boundBackDistance;
    outBound_ = {limit.xMin, limit.xMax, limit.zMin, limit.zMax};
    // The inner area is the outer one less the margin on each side: -60 to 60 with a margin of 5
    // gives -55 to 55. A drag may reach the outer edge, and letting go between the two starts a
    // bounce to the inner one.
    inBound_ = {limit.xMin + margin, limit.xMax - margin, limit.zMin + margin, limit.zMax - margin};
    GetVCamObject(CameraModeType::BattlePan)->SetZoomMinMax(limit.zoomMin, limit.zoomMax);
}

void CameraManager::UpdateControl() {
    // Between two scenes the mode's camera is gone.
    if (!selectedVcObj_ || !selectedVcObj_->vcam || !InputManager::Instance)
        return;
    switch (cameraModeType) {
    case CameraModeType::Battle:
        UpdateBattleCam(CameraModeType::Battle);
        LeanTowardFramed();
        UpdateDarken();
        break;
    case CameraModeType::BattlePan:
    case CameraModeType::BattleLobby:
        UpdatePanCam();
        UpdateDarken();
        break;
    case CameraModeType::NormalFollowFocus: UpdateOrbitCam(); break;
    default: break;
    }
}

void CameraManager::UpdateBattleCam(CameraModeType modeOnWheelDown) {
    const InputManager& input = *InputManager::Instance;
    if (input.touchCount == 1 && !input.touch0)
        return;
    if (input.mouseScrollDelta < 0)
        SetCameraMode(modeOnWheelDown);
    else
        UpdateCameraZoom();
}

void CameraManager::UpdatePanCam() {
    CameraPanXZ();
    ZoomByWheel();
    UpdateCameraZoom();
}

void CameraManager::UpdateDungeonFocusCam() {
    CameraRotXY();
    ZoomByWheel();
    UpdateCameraZoom();
}

void CameraManager::UpdateOrbitCam() {
    if (!LookTarget())
        return;
    UpdateDungeonFocusCam();
    VirtualCameraObject& camera = *selectedVcObj_;
    // The curve is read by the share of time left, so it plays from its end to its start: 0.25 s
    // left reads it at 0.5. The height is set from the saved one rather than added to the current
    // one, so lifts do not pile up over frames.
    if (CountDown(camera.leftSelectUnitYCurveTime)) {
        const float lift = selectUnitYCurve.Evaluate(camera.leftSelectUnitYCurveTime / selectUnitCurveTime);
        const Vec3 position = Pose().Position();
        Pose().SetPosition({position.x, lift * selectUnitCurveScale + camera.unitYCurveSavedPosition.y, position.z});
    }
    // EaseZoom writes nowDistance; the transposer is handed it here, after the zoom has been
    // updated.
    if (camera.framingTransposer)
        camera.framingTransposer->cameraDistance = camera.nowDistance;
}

void CameraManager::StopFlicks() {
    panFlick_.leftTime = orbitFlick_.leftTime = 0;
}

const TouchInfo* CameraManager::LoneWorldTouch() {
    const InputManager& input = *InputManager::Instance;
    return input.touchCount == 1 && input.touch0 && !input.touch0->isOverUIAtBegan ? input.touch0 : nullptr;
}

Vec3 CameraManager::GroundUnder(Vec2 pixel) const {
    return Ground::PointOn(gameCamera->ScreenPointToRay(pixel));
}

std::optional<Vec3> CameraManager::ViewCentre() const {
    const Vec3 centre = Ground::PointOn({Pose().Position(), Pose().Forward()});
    // A view that misses the ground yields no centre, and then neither the clamp nor a new flick
    // happens.
    return std::abs(centre.y) < 0.1f ? std::optional(centre) : std::nullopt;
}

Vec3 CameraManager::GetPanDelta(Vec2 from, Vec2 to) const {
    // From minus to, because the camera goes against the finger: if the finger's ground point
    // moves from x 2 to x 5, the camera moves by -3 and the ground appears to follow.
    return GroundUnder(from) - GroundUnder(to);
}

void CameraManager::TranslateCamera(Vec3 delta) {
    Pose().SetPosition(Pose().Position() + delta);
}

void CameraManager::CameraPanXZ() {
    const TouchInfo* touch = LoneWorldTouch();
    const bool moves = touch && touch->phase == PointerPhase::Moved;
    Pan(touch, moves ? std::optional(GetPanDelta(touch->beforePosition, touch->position)) : std::nullopt);
}

void CameraManager::Pan(const TouchInfo* touch, std::optional<Vec3> delta) {
    // Null also stands for two fingers or a touch that began on the interface, so a flick plays on
    // during those.
    if (!touch) {
        if (CountDown(panFlick_.leftTime))
            TranslateCamera(panFlick_.direction * panFlick_.amount * (panFlick_.leftTime / kPanFlickSeconds) *
                            kPanFlickShare);
        // Done even with no flick running, so a camera put outside the area by other means is
        // brought back too.
        ClampCameraPanOutBound();
    } else if (IsInputFree() && delta) {
        TranslateCamera(*delta);
        ClampCameraPanOutBound();
        StopFlicks();
    } else if (IsInputFree() && touch->phase == PointerPhase::Ended) {
        StartInertialPan(*touch);
    }
}

void CameraManager::ClampCameraPanOutBound() {
    // Shifting the camera shifts its view centre equally over flat ground, so the centre's
    // correction serves for the camera: a centre at x 63 with a limit of 60 moves it by -3. Clamp
    // keeps y, so the height stays.
    if (const std::optional<Vec3> centre = ViewCentre())
        TranslateCamera(outBound_.Clamp(*centre) - *centre);
}

void CameraManager::StartInertialPan(const TouchInfo& touch) {
    if (const std::optional<Vec3> centre = ViewCentre())
        StartPanFlick(touch, inBound_.Clamp(*centre) - *centre, kMaxPanFling);
}

void CameraManager::StartPanFlick(const TouchInfo& touch, Vec3 wayBack, float maxAmount) {
    // Clamp returns a point inside the area unchanged, so the difference is exactly zero there and
    // the comparison is reliable. Outside, the way back is both direction and amount, so a longer
    // way gives much larger steps; the floor of 1 keeps short ones from fading to nothing.
    if (wayBack != kZero)
        panFlick_ = {kPanFlickSeconds, std::max(Length(wayBack), 1.f), wayBack};
    else if (touch.inertialAmount > 0)
        panFlick_ = {kPanFlickSeconds, std::min(touch.inertialAmount, maxAmount),
                     GetPanDelta(touch.inertialPosition, touch.position)};
    else
        StopFlicks();
}

float CameraManager::GetZoomDistance() const {
    if (LookTarget())
        return Distance(Pose().Position(), LookTarget()->Position());
    return Ground::DistanceAlong({Pose().Position(), Pose().Forward()});
}

void CameraManager::StartCameraZoom(float amount, float factor) {
    VirtualCameraObject& camera = Require(selectedVcObj_);
    float distance = GetZoomDistance();
    if (LookTarget() && camera.framingTransposer)
        distance =
            Distance(Pose().Position(), LookTarget()->Position() + camera.framingTransposer->trackedObjectOffset);
    // A positive amount brings the camera nearer: from 30, one wheel notch at factor 8 asks for
    // 22, held within the camera's zoom limits. Starting from the measured distance lets a new
    // zoom replace one still under way without a jump.
    const float wanted = Clamp(distance - amount * factor, camera.minZoomDist, camera.maxZoomDist);
    zoom_ = {distance, wanted - distance, zoomLerpTimeLength};
    camera.nowDistance = distance;
}

void CameraManager::ZoomByWheel() {
    if (const float notches = InputManager::Instance->mouseScrollDelta; notches != 0)
        StartCameraZoom(notches, zoom_mousScrollDelta);
}

void CameraManager::UpdateCameraZoom() {
    if (IsPinching())
        Pinch();
    // Runs in the same frame as a pinch, so a zoom it has just started takes its first step at
    // once.
    EaseZoom();
}

bool CameraManager::IsPinching() {
    const InputManager& input = *InputManager::Instance;
    return input.touchCount == 2 && IsInputFree() && !input.touches[0].isOverUIAtBegan;
}

void CameraManager::Pinch() {
    auto& [a, b] = InputManager::Instance->touches;
    // A finger that has just landed has no earlier spread to compare with, so that frame only
    // records the positions below.
    if (a.phase != PointerPhase::Began && b.phase != PointerPhase::Began) {
        if (a.phase != PointerPhase::Moved && b.phase != PointerPhase::Moved)
            return;
        const Vec2 screen(Screen::size);
        const float change =
            Length((a.position - b.position) / screen) - Length((a.zoomCheckPosition - b.zoomCheckPosition) / screen);
        // Outside the Battle mode a pinch zooms both ways. In it, only spreading counts, and it
        // selects the mode again instead of zooming.
        if (cameraModeType != CameraModeType::Battle)
            StartCameraZoom(InputManager::ToCm(change) * kPinchZoomGain, 1);
        else if (change > 0 && InputManager::ToCm(a.totalMovedAmount + b.totalMovedAmount) > kPinchRestartCm)
            SetCameraMode(CameraModeType::Battle);
    }
    // The records are references into the input manager, so the next frame measures only the
    // change since this one.
    a.zoomCheckPosition = a.position;
    b.zoomCheckPosition = b.position;
}

void CameraManager::EaseZoom() {
    if (!CountDown(zoom_.leftTime))
        return;
    // With a length of 0.5 s and 0.125 s left, the curve is read at 0.75. The cap keeps the result
    // from going negative if the length is shortened during a zoom.
    const float eased = zoomCurve.Evaluate(1 - std::min(zoom_.leftTime / zoomLerpTimeLength, 1.f));
    selectedVcObj_->nowDistance = zoom_.start + eased * zoom_.change;
    // The step is the gap between the real distance and the wanted one, measured afresh, so other
    // movement in between does not add up as error.
    TranslateCamera(Pose().Forward() * (GetZoomDistance() - selectedVcObj_->nowDistance));
}

void CameraManager::CameraRotXY() {
    if (InputManager::Instance->touchCount != 1) {
        if (CountDown(orbitFlick_.leftTime)) {
            const float strength = orbitFlick_.leftTime / kOrbitFlickSeconds * orbitFlick_.amount * kOrbitFlickShare;
            const Vec3 turn = Normalized(orbitFlick_.direction) * strength;
            RotateCamera(turn.x, turn.y);
        }
        // Only eased while no single finger is down, so it does not pull against a drag.
        EasePitchBack();
        return;
    }
    const TouchInfo* touch = LoneWorldTouch();
    if (touch && touch->phase == PointerPhase::Moved) {
        RotateCamera(touch->deltaPos.x, touch->deltaPos.y);
        StopFlicks();
    } else if (touch && touch->phase == PointerPhase::Ended && !touch->isClick) {
        if (touch->inertialAmount > 0)
            orbitFlick_ = {kOrbitFlickSeconds, std::min(touch->inertialAmount, kMaxOrbitFling),
                           GetPanDelta(touch->inertialPosition, touch->position)};
        else
            StopFlicks();
    }
}

void CameraManager::RotateCamera(float dx, float dy) {
    // A drag across the whole screen turns 200 degrees, whatever the resolution: 100 pixels on a
    // width of 1000 give 20.
    const Vec2 degrees = Vec2(-dx, dy) * kDegreesPerScreen / Vec2(Screen::size);
    if (dx != 0)
        TurnAboutLookTarget(degrees.x, kUp);
    if (dy != 0)
        TurnAboutLookTarget(
            Clamp(degrees.y, CameraRotAroundX_MinDegree - Pitch(), CameraRotAroundX_MaxDegree - Pitch()),
            Pose().Right());
}

void CameraManager::EasePitchBack() {
    const float pitch = Pitch();
    float gap = 0;
    if (pitch < CameraRotAroundXBounce_MinDegree)
        gap = CameraRotAroundXBounce_MinDegree - std::max(pitch, CameraRotAroundX_MinDegree);
    else if (pitch > CameraRotAroundXBounce_MaxDegree)
        gap = CameraRotAroundXBounce_MaxDegree - std::max(pitch, CameraRotAroundX_MaxDegree);
    // The step is in proportion to the gap, so the return slows as it nears: at pitch 5.5 the gap
    // is 0.5, and a frame of 0.02 s turns 0.1 degrees.
    if (gap != 0)
        TurnAboutLookTarget(gap * Time::UnscaledDelta() * kPitchEaseRate, Pose().Right());
}

// Rotating the offset from the pivot keeps its length, so an orbit does not change the zoom
// distance. The look target must exist, as UpdateOrbitCam checks before it gets here.
void CameraManager::TurnAboutLookTarget(float degrees, Vec3 axis) {
    const Vec3 pivot = LookTarget()->Position();
    Pose().SetPosition(pivot + AngleAxis(degrees, axis) * (Pose().Position() - pivot));
}

} // namespace velmora
