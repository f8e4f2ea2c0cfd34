#pragma once

#include "engine/ui/PointerHandlers.h"
#include "game/utility/Prelude.h"

namespace velmora {

/// The on-screen stick. Its base appears wherever a finger lands on its object, and the drag from there
/// is the direction in which the squad walks. A player who never touches it can be shown a hint.
class VirtualJoystick : public Component, public PressHandler, public DragHandler {
public:
    static constexpr float noticeTime = 3;

    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// On the ground plane, with a length from 0 to 1: up the screen is +z.
    Vec3 JoystickDir() const { return joystickDir; }
    /// Switches the input on or off.
    void SetActive(bool active);
    void ResetJoystick();
    void NeedToPlayTuto(bool isNeeded, std::string_view tutoName);
    void ShowJoyStickTuto(std::string_view tutoName);

    /// The base needs a Rectangle, as does the joystick's own object; the hint has an Animator.
    ObjectHandle joystickBase;
    ObjectHandle joystickStick;
    ObjectHandle joystickTuto;
    /// The stick's travel, in the units of the base.
    float maxDistance = 100;
    ENGINE_FIELDS(joystickBase, joystickStick, joystickTuto, maxDistance);

    Vec3 joystickDir;
    bool validInput = false;
    bool isActive = true;
    bool isTutoShown = false;
    bool isTutoNeedToShow = false;

private:
    void PlayHint(std::string_view tutoName);

    float leftNoticeTime_ = noticeTime;
};

} // namespace velmora
