#include "game/services/TouchFeedback.h"

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rectangle.h"
#include "game/services/CameraManager.h"

namespace velmora {
namespace {

/// From a control's edge to the ring around it, and from the paw's tip to its far end, in canvas units.
constexpr float kFrameGap = 34;
constexpr float kPawLength = 280;
/// How far right of the control's middle the paw's tip is, as a share of the lit width, and how far right of its
/// tip the leaning paw reaches.
constexpr float kPawShift = 0.38f;
constexpr float kPawSpread = 190;

} // namespace

ENGINE_COMPONENT(TouchFeedback);

void TouchFeedback::OnCreate() {
    Instance = this;
}

void TouchFeedback::OnFirstFrame() {
    code_obj_alarm_left_ = canvasPawAlarmObj->Find("code_obj_alarm_left");
    code_obj_alarm_right_ = canvasPawAlarmObj->Find("code_obj_alarm_right");
    code_obj_alarm_circle_ = canvasPawAlarmObj->Find("code_obj_alarm_circle");
    code_obj_alarm_circle_dim_ = code_obj_alarm_circle_->Find("code_obj_alarm_circle_dim");
    hole_ = code_obj_alarm_circle_->Find("hole");
    smallestHole_ = Rectangle::On(*hole_)->Size();
    code_obj_tuto_drag_unit_ = canvasPawAlarmObj->Find("code_obj_tuto_drag_unit");
    code_obj_tuto_drag_cam_ = canvasPawAlarmObj->Find("code_obj_tuto_drag_cam");
    HidePawAlarm();

    for (TouchFeedbackEffect& effect : effectPool_) {
        effect.obj = Instantiate(effectTemplate, canvasObj);
        effect.obj->SetActive(false);
    }
}

void TouchFeedback::OnUpdate() {
    for (const Pointer& pointer : Input::Pointers())
        if (pointer.phase == PointerPhase::Began)
            AddEffect(pointer.position);

    if (isAutoHideOn_ && !(trackObject_ && trackObject_->IsActiveInHierarchy()))
        HidePawAlarm();
    FollowControl();

    for (TouchFeedbackEffect& effect : effectPool_)
        if (effect.IsOn() && (effect.leftTime -= Time::UnscaledDelta()) <= 0)
            effect.obj->SetActive(false);
}

void TouchFeedback::AddEffect(Vec2 screenPosition) {
    const auto effect = std::ranges::find_if_not(effectPool_, &TouchFeedbackEffect::IsOn);
    if (!isOn || effect == effectPool_.end())
        return;
    effect->leftTime = 1;
    effect->obj->SetPosition(Vec3(screenPosition, 0));
    effect->obj->SetLocalRotation(Euler(0, 0, Random::Range(-30.f, 30.f)));
    effect->obj->SetLocalScale(Vec3(Random::Range(0.8f, 1.1f)));
    effect->obj->SetActive(true);
}

void TouchFeedback::ShowPawAlarmOnUIObject(PawAlarmType type, ObjectHandle target, bool dim) {
    if (!target)
        return;
    followingAlarm_ = ShowAlarm(type, dim);
    followedControl_ = target;
    FollowControl();
}

void TouchFeedback::FollowControl() const {
    if (!followedControl_)
        return;
    if (const Rectangle* rectangle = Rectangle::On(*followedControl_)) {
        // The clear part grows to a wide button, so that none of its label or cost is left in the dark.
        const Area area = rectangle->ScreenArea();
        const float pixelsPerUnit = canvasPawAlarmObj->GetComponent<Canvas>()->ScaleFactor();
        Vec2 lit = area.Size() / pixelsPerUnit;
        if (followingAlarm_ == code_obj_alarm_circle_) {
            lit = glm::max(smallestHole_, lit);
            Rectangle::On(*hole_)->SetSize(lit);
        }
        PointFromEdge(followingAlarm_, area.Center(), lit, pixelsPerUnit);
        return;
    }
    // Only on an overlay is a control's place in the world also its place on the screen.
    const Handle<Canvas> canvas = followedControl_->GetComponentInParent<Canvas>();
    const Vec3 place = followedControl_->Position();
    PutAt(followingAlarm_, canvas ? canvas->WorldToScreen(place) : Vec2(place));
}

void TouchFeedback::PointFromEdge(ObjectHandle pointer, Vec2 centre, Vec2 lit, float pixelsPerUnit) {
    pointer->SetPosition(Vec3(centre, 0));
    pointer->SetLocalRotation(kNoRotation);
    // The paw reaches up to the control's lower edge, or, where the screen's bottom is too near, down to its upper
    // edge. Either way it leans off to the right, away from the middle, where a control's words usually are.
    const float edge = lit.y / 2 + kFrameGap;
    const bool fromAbove = centre.y < (edge + kPawLength) * pixelsPerUnit;
    const ObjectHandle paw = pointer->Find("reach");
    const float roomRight = (static_cast<float>(Screen::Width()) - centre.x) / pixelsPerUnit - kPawSpread;
    paw->SetLocalPosition(
        Vec3(std::clamp(lit.x * kPawShift, 0.f, std::max(roomRight, 0.f)), fromAbove ? edge : -edge, 0));
    paw->SetLocalScale(Vec3(1, fromAbove ? -1 : 1, 1));
}

void TouchFeedback::PutAt(ObjectHandle pointer, Vec2 pixel) {
    // Over a thing in the world the tip is on the thing itself.
    if (const ObjectHandle paw = pointer->Find("reach"))
        paw->SetLocalPose(kZero, kNoRotation, Vec3(1));
    // The paw reaches this far below the point, in the canvas's units; nearer the bottom edge it would be off the
    // screen, so there it reaches in from above.
    constexpr float kPawReach = 240;
    const bool isLow = pixel.y < kPawReach * Instance->canvasPawAlarmObj->GetComponent<Canvas>()->ScaleFactor();
    pointer->SetPosition(Vec3(pixel, 0));
    pointer->SetLocalRotation(Euler(0, 0, isLow ? 180 : 0));
}

ObjectHandle TouchFeedback::ShowPawAlarmOnWorldObject(PawAlarmType type, ObjectHandle target, bool dim) {
    if (!target)
        return {};
    const ObjectHandle alarm = ShowAlarm(type, dim);
    PlaceOver(alarm, target);
    return alarm;
}

void TouchFeedback::ShowPawAlarmOnCameraUIObject(PawAlarmType type, ObjectHandle target, bool dim) {
    ShowPawAlarmOnWorldObject(type, target, dim);
}

void TouchFeedback::ShowTutoDragCam(ObjectHandle target) {
    ShowPointer(code_obj_tuto_drag_cam_);
    PlaceOver(code_obj_tuto_drag_cam_, target);
}

void TouchFeedback::ShowTutoDragUnit(ObjectHandle target) {
    ShowPointer(code_obj_tuto_drag_unit_);
    PlaceOver(code_obj_tuto_drag_unit_, target);
}

void TouchFeedback::SetAutoHideOnTrackObjDisabled(ObjectHandle object) {
    trackObject_ = object;
    isAutoHideOn_ = true;
}

void TouchFeedback::HidePawAlarm() {
    isAutoHideOn_ = false;
    for (const ObjectHandle object : {canvasPawAlarmObj, code_obj_alarm_left_, code_obj_alarm_right_,
                                      code_obj_alarm_circle_, code_obj_tuto_drag_unit_, code_obj_tuto_drag_cam_})
        object->SetActive(false);
}

void TouchFeedback::PushPawAlarm() {
    canvasPawAlarmObj->SetActive(false);
}

void TouchFeedback::PopPawAlarm() {
    canvasPawAlarmObj->SetActive(true);
}

ObjectHandle TouchFeedback::ShownPawAlarm() const {
    for (const ObjectHandle alarm : {code_obj_alarm_circle_, code_obj_alarm_left_, code_obj_alarm_right_})
        if (alarm && alarm->IsActiveInHierarchy())
            return alarm;
    return {};
}

ObjectHandle TouchFeedback::ShowAlarm(PawAlarmType type, bool dim) {
    ObjectHandle alarm = type == PawAlarmType::Right ? code_obj_alarm_right_ : code_obj_alarm_left_;
    if (type == PawAlarmType::Circle) {
        alarm = code_obj_alarm_circle_;
        code_obj_alarm_circle_dim_->SetActive(dim);
        Rectangle::On(*hole_)->SetSize(smallestHole_);
    }
    ShowPointer(alarm);
    return alarm;
}

void TouchFeedback::ShowPointer(ObjectHandle pointer) {
    isAutoHideOn_ = false;
    if (pointer == followingAlarm_)
        followedControl_ = nullptr;
    canvasPawAlarmObj->SetActive(true);
    pointer->SetActive(true);
}

void TouchFeedback::PlaceOver(ObjectHandle pointer, ObjectHandle worldObject) {
    if (worldObject)
        PutAt(pointer, CameraManager::Instance->gameCamera->WorldToScreenPoint(worldObject->Position()));
    else
        pointer->GetComponent<Rectangle>()->SetAnchoredPosition({});
}

} // namespace velmora
