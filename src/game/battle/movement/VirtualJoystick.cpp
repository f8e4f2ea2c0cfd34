/*
 * Turns touches into `joystickDir`, a ground direction of length 0 to 1, and brings up a hint
 * after a time without touch. A press places the base and sets `validInput`, without which drags
 * are ignored; a release or SetActive(false) puts stick, direction and timer back.
 */
#include "game/battle/movement/VirtualJoystick.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Rectangle.h"
#include "game/battle/FindPart.h"

namespace velmora {

ENGINE_COMPONENT(VirtualJoystick);

void VirtualJoystick::OnCreate() {
    ShowPart(joystickBase, false);
}

void VirtualJoystick::OnUpdate() {
    if (!validInput && !(joystickTuto && joystickTuto->IsActiveInHierarchy()))
        leftNoticeTime_ -= Time::Delta();
    // The exchange comes last, so the hint is marked as shown only once it is due; the mark then
    // keeps it from coming up here again.
    if (leftNoticeTime_ < 0 && isTutoNeedToShow && !std::exchange(isTutoShown, true))
        ShowPart(joystickTuto, true);
}

void VirtualJoystick::OnPointerDown(const PointerEvent& event) {
    const std::optional<Vec2> point = Owner().GetComponent<Rectangle>()->ScreenToLocal(event.position);
    if (!isActive || !point)
        return;
    ShowPart(joystickTuto, false);
    joystickBase->SetActive(true);
    joystickBase->SetLocalPosition(Vec3(*point, 0));
    isTutoNeedToShow = false;
    leftNoticeTime_ = noticeTime;
    validInput = true;
}

void VirtualJoystick::OnDrag(const PointerEvent& event) {
    // Cleared first, so that a drag that cannot be read leaves no old direction behind.
    joystickDir = kZero;
    if (!validInput || !isActive)
        return;
    const std::optional<Vec2> point = joystickBase->GetComponent<Rectangle>()->ScreenToLocal(event.position);
    if (!point)
        return;
    ShowPart(joystickTuto, false);
    const Vec2 offset = ClampLength(*point, maxDistance);
    joystickStick->SetLocalPosition(Vec3(offset, 0));
    // With a `maxDistance` of 100, a drag of (30, 40) gives (0.3, 0, 0.4), half strength; one of
    // (300, 400) is cut to (60, 80) and gives full strength.
    joystickDir = Vec3(offset.x, 0, offset.y) / maxDistance;
    leftNoticeTime_ = noticeTime;
}

void VirtualJoystick::OnPointerUp(const PointerEvent&) {
    if (isActive)
        ResetJoystick();
}

void VirtualJoystick::SetActive(bool active) {
    isActive = active;
    if (!active)
        ResetJoystick();
}

void VirtualJoystick::ResetJoystick() {
    ShowPart(joystickBase, false);
    if (joystickStick)
        joystickStick->SetLocalPosition(kZero);
    validInput = false;
    joystickDir = kZero;
    leftNoticeTime_ = noticeTime;
}

void VirtualJoystick::NeedToPlayTuto(bool isNeeded, std::string_view tutoName) {
    isTutoNeedToShow = isNeeded;
    PlayHint(tutoName);
}

void VirtualJoystick::ShowJoyStickTuto(std::string_view tutoName) {
    ShowPart(joystickTuto, true);
    PlayHint(tutoName);
}

void VirtualJoystick::PlayHint(std::string_view tutoName) {
    constexpr float kFadeTime = 0.4f;
    if (const Handle<Animator> animator = joystickTuto ? joystickTuto->GetComponentInChildren<Animator>() : nullptr)
        animator->CrossFade(tutoName, kFadeTime);
}

} // namespace velmora
