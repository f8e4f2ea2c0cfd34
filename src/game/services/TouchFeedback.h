#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// Draws a short effect wherever the screen is touched, and shows the tutorial's pointers: a paw or a circle
/// on a control or over a thing in the world, and two drag hints. Showing one leaves the others as they are.
class TouchFeedback : public Component {
public:
    enum class PawAlarmType { Left, Right, Circle };

    static inline Handle<TouchFeedback> Instance;

    ObjectHandle effectTemplate;
    ObjectHandle canvasObj;
    ObjectHandle canvasPawAlarmObj;
    bool isOn = true;

    ENGINE_FIELDS(effectTemplate, canvasObj, canvasPawAlarmObj, isOn);

    void SetOn(bool on) { isOn = on; }
    void AddEffect(Vec2 screenPosition);

    /// `dim` darkens the screen around the circle. The alarm stays on the control when that moves.
    void ShowPawAlarmOnUIObject(PawAlarmType type, ObjectHandle target, bool dim);
    /// Returns the alarm, or none without a target.
    ObjectHandle ShowPawAlarmOnWorldObject(PawAlarmType type, ObjectHandle target, bool dim);
    void ShowPawAlarmOnCameraUIObject(PawAlarmType type, ObjectHandle target, bool dim);
    void ShowTutoDragCam(ObjectHandle target);
    void ShowTutoDragUnit(ObjectHandle target);
    void SetAutoHideOnTrackObjDisabled(ObjectHandle object);
    void HidePawAlarm();
    /// Hide the pointers while a dialog has lifted the input lock, and show them again.
    void PushPawAlarm();
    void PopPawAlarm();
    /// The paw or circle that is on screen, if any.
    ObjectHandle ShownPawAlarm() const;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    struct TouchFeedbackEffect {
        bool IsOn() const { return leftTime > 0; }

        ObjectHandle obj;
        float leftTime = 0;
    };

    ObjectHandle ShowAlarm(PawAlarmType type, bool dim);
    void ShowPointer(ObjectHandle pointer);
    void FollowControl() const;
    static void PutAt(ObjectHandle pointer, Vec2 pixel);
    /// The pointer's middle on the control's, and the paw's tip at the upper or lower edge of what is lit.
    static void PointFromEdge(ObjectHandle pointer, Vec2 centre, Vec2 lit, float pixelsPerUnit);
    static void PlaceOver(ObjectHandle pointer, ObjectHandle worldObject);

    std::array<TouchFeedbackEffect, 10> effectPool_;
    ObjectHandle code_obj_alarm_left_;
    ObjectHandle code_obj_alarm_right_;
    ObjectHandle code_obj_alarm_circle_;
    ObjectHandle code_obj_alarm_circle_dim_;
    /// The clear part of the dim around the circle, and its size around a thing smaller than itself.
    ObjectHandle hole_;
    Vec2 smallestHole_{};
    ObjectHandle code_obj_tuto_drag_unit_;
    ObjectHandle code_obj_tuto_drag_cam_;
    /// The control last pointed at, and the alarm on it.
    ObjectHandle followedControl_;
    ObjectHandle followingAlarm_;
    ObjectHandle trackObject_;
    bool isAutoHideOn_ = false;
};

} // namespace velmora
