/*
 * Turns the mouse and a second pointer into two touch records, picks what lies under a new touch,
 * and keeps a global input lock. OnUpdate feeds both records through Track, which moves them from
 * Began through Moved or Stationary to Ended and calls Pick only for a touch that starts off the
 * interface. The lock is shared static state: InputLock applies it to the event system and the
 * windows, while Pick reads it from `currentInputLock`. One-frame prevention and the push and pop
 * stack both restore an earlier lock by calling InputLock again.
 */
#include "game/services/InputManager.h"

#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Interface.h"
#include "game/services/CameraManager.h"
#include "game/services/ServiceLinks.h"
#include "game/services/SingleInstance.h"
#include "game/services/TouchFeedback.h"

namespace velmora {

void InputManager::OnCreate() {
    ClaimInstance(*this);
    if (const ObjectHandle object = Scenes::FindObject("EventSystem"))
        eventSystem_ = object->GetComponent<EventSystem>();
}

void InputManager::OnDestroy() {
    // A duplicate that goes away must leave the shared lock alone.
    if (Instance != this)
        return;
    currentInputLock = {};
    preventAllOnlyOneFrame_ = false;
    inputLockStack_.clear();
}

void InputManager::InputLock(InputLockType type, ObjectHandle exceptObject, std::string exceptUIName,
                             InputLockCallBy callBy) {
    // During a one-frame prevention a request is only recorded, and RevertPreventAllThisFrame
    // applies it later. The prevention itself is the opposite case: it is applied but not
    // recorded, so the lock asked for before survives underneath.
    if (!preventAllOnlyOneFrame_) {
        const bool exceptUI = type == InputLockType::ExceptUI;
        if (eventSystem_)
            eventSystem_->SetEnabled(type == InputLockType::None || exceptUI);
        ServiceLinks::LockWindows(exceptUI, exceptUI ? exceptObject : nullptr, exceptUI ? exceptUIName : "");
    }
    if (preventAllOnlyOneFrame_ || callBy == InputLockCallBy::Normal)
        currentInputLock = {type, exceptObject, std::move(exceptUIName)};
}

void InputManager::PreventAllInputThisFrame() {
    if (preventAllOnlyOneFrame_)
        return;
    InputLock(InputLockType::PreventAll, {}, {}, InputLockCallBy::PreventOnlyThisFarme);
    // Set after the call, since InputLock would otherwise only record the request and apply
    // nothing.
    preventAllOnlyOneFrame_ = true;
}

void InputManager::RevertPreventAllThisFrame() {
    // The exchange clears the flag before InputLock runs, which lets the recorded lock take
    // effect.
    if (std::exchange(preventAllOnlyOneFrame_, false))
        InputLock(currentInputLock.inputLockType, currentInputLock.lockExceptTrans, currentInputLock.lockExceptUIName);
}

void InputManager::PushInputLock() {
    if (TouchFeedback::Instance)
        TouchFeedback::Instance->PushPawAlarm();
    inputLockStack_.push_back(currentInputLock);
    InputLock(InputLockType::None);
}

void InputManager::PopInputLock() {
    if (inputLockStack_.empty())
        Fail("PopInputLock without a PushInputLock");
    if (TouchFeedback::Instance)
        TouchFeedback::Instance->PopPawAlarm();
    // Copied, because pop_back ends the life of the stored entry.
    const InputLockInfo saved = inputLockStack_.back();
    inputLockStack_.pop_back();
    InputLock(saved.inputLockType, saved.lockExceptTrans, saved.lockExceptUIName);
}

bool InputManager::IsOverUI(Vec2 position) {
    return EventSystem::Current() && !Interface::Raycast(position).empty();
}

bool InputManager::IsFingerOverUI() {
    return std::ranges::any_of(Input::Pointers(), IsOverUI, &Pointer::position);
}

bool InputManager::IsPointerOverUIObject() {
    return IsOverUI(Input::MousePosition());
}

bool InputManager::IsPointerOverUIObject(Handle<Canvas> canvas, Vec2 position) {
    return !Interface::Raycast(position, *canvas).empty();
}

float InputManager::TouchThreshold() {
    // At 254 dots per inch, 0.5 cm comes to 50 pixels.
    return Screen::dpi * dragThresholdCM / inchToCm;
}

float InputManager::ToCm(float pixels) {
    return pixels * inchToCm / Screen::dpi;
}

void InputManager::OnUpdate() {
    Track(0, Input::MouseHeld(), Input::MousePosition());
    const auto pointers = Input::Pointers();
    // Pointer 1 wins over the right button. On a 1000 by 500 screen, a mouse at (300, 100) puts
    // the mirrored touch at (700, 400).
    if (const auto finger = std::ranges::find(pointers, 1, &Pointer::id); finger != pointers.end())
        Track(1, finger->phase != PointerPhase::Ended, finger->position);
    else
        Track(1, Input::SecondButtonHeld(), Vec2(Screen::size) - Input::MousePosition());

    mouseScrollDeltaUI = Input::Wheel();
    mouseScrollDelta = mouseScrollDeltaUI != 0 && !IsPointerOverUIObject() ? mouseScrollDeltaUI : 0;
    touchCount = static_cast<int>(std::ranges::count_if(touches, &TouchInfo::isOn));
    touch0 = touches[0].isOn ? &touches[0] : nullptr;
}

void InputManager::Track(int index, bool isDown, Vec2 position) {
    TouchInfo& touch = touches[index];
    const bool wasDown = touch.phase != PointerPhase::Ended;
    // A released touch stays on for one more update, so that readers can see its Ended phase; the
    // update after that turns it off.
    touch.isOn = isDown || wasDown;
    if (!touch.isOn)
        return;

    touch.BeforeUpdate();
    touch.fingerId = index;
    touch.position = position;
    touch.deltaPos = {};
    touch.deltaTime = wasDown ? Time::Delta() : 0;
    const bool overUI = IsOverUI(position);
    if (!wasDown) {
        touch.phase = PointerPhase::Began;
        touch.Begin(overUI);
        if (!overUI)
            Pick(touch);
    } else if (isDown) {
        // Old position minus new, so the delta runs against the finger: from x 100 to 110 it is
        // -10.
        const Vec2 back = touch.beforePosition - position;
        const bool moved = SqrLength(back) >= 1e-10f;
        touch.phase = moved ? PointerPhase::Moved : PointerPhase::Stationary;
        touch.deltaPos = moved ? back : Vec2();
        touch.Continue(overUI);
    } else {
        touch.phase = PointerPhase::Ended;
        touch.End(overUI);
    }
}

void InputManager::Pick(TouchInfo& touch) const {
    using enum InputLockType;
    constexpr float kReach = 10000;
    const InputLockType lock = currentInputLock.inputLockType;
    const auto pick = [&](Handle<Camera> camera, LayerMask layers, InputLockType allowedUnder) -> ObjectHandle {
        // Without a lock, each kind of object is tried. Under a lock only the kind it exempts is,
        // and the others come back null.
        if (!camera || (lock != None && lock != allowedUnder))
            return {};
        const auto hit = Physics::Raycast(camera->ScreenPointToRay(touch.position), kReach, layers);
        const ObjectHandle object = hit ? hit->collider->Object() : nullptr;
        // These two locks exempt a single object, so a hit on another one of the same kind counts
        // as a miss.
        const bool allowsOneObject = lock == ExceptFacility || lock == ExceptUnitUI;
        return allowsOneObject && object != currentInputLock.lockExceptTrans ? nullptr : object;
    };

    const Handle<Camera> world = CameraManager::Instance ? CameraManager::Instance->gameCamera : nullptr;
    touch.touchedInteractionUnit = pick(world, interactionLayerMask, ExceptHoldUnit);
    if (touch.touchedInteractionUnit)
        touch.StartHold();
    touch.touchedInteractionItem = pick(world, interactionLayerItemMask, ExceptItem);
    touch.touchedUnitAtBegin = pick(world, unitLayerMask, ExceptClickUnit);
    touch.touchedFacilityAtBegin = pick(world, facilityLayerMask, ExceptFacility);
    touch.touchedFieldDungeonAtBegin = pick(world, fieldDungeonLayerMask, ExceptFieldDungeon);
    touch.touchedDecoAtBegin = pick(world, decoObjLayerMask, ExceptDecoObj);
    touch.touchedUnitOnUIAtBegin = pick(ServiceLinks::WindowModelCamera(), unitUILayerMask, ExceptUnitUI);
}

} // namespace velmora
