/*
 * Turns pointer and wheel input into calls on interface components. Press takes the topmost object
 * under a pointer and stores in a Touch the nearest press, click and drag handlers at or above it.
 * Move and Release find that touch by pointer id, so a drag stays with its handler wherever the
 * pointer goes. A handler may disable the event system, which empties touches_, so each method
 * updates or copies what it needs before telling anyone.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Interface.h"

namespace engine {
namespace {

/// How far a finger may stray and still tap, as a share of the screen's width.
constexpr float kTapSlack = 0.02f;

ObjectHandle TopmostAt(Vec2 pixel) {
    const std::vector<ObjectHandle> hits = Interface::Raycast(pixel);
    return hits.empty() ? nullptr : hits.front();
}

// Starts at the object itself and climbs, so a press on a label can reach the control around it.
// Components that are not running are passed over.
template <class Handler> Handle<Component> NearestHandler(ObjectHandle object) {
    for (; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (component->IsRunning() && dynamic_cast<Handler*>(component.get()))
                return component.get();
    return {};
}

/// A handler that has gone or been switched off since the press hears nothing more.
template <class Handler, class Parameter, class Argument>
void Tell(Handle<Component> target, void (Handler::*hook)(Parameter), Argument argument) {
    // The cast throws if the target lacks the interface, so pass only what NearestHandler found
    // for the same Handler.
    if (target && target->IsRunning())
        Guarded([&] { (dynamic_cast<Handler&>(*target).*hook)(argument); });
}

} // namespace

ENGINE_COMPONENT(EventSystem);

Handle<EventSystem> EventSystem::Current() {
    return Roster<EventSystem>::Members().empty() ? nullptr : Roster<EventSystem>::Members().front();
}

Handle<Component> EventSystem::ClickTargetAt(Vec2 pixel) {
    return NearestHandler<ClickHandler>(TopmostAt(pixel));
}

bool EventSystem::IsPointerOverInterface(int pointerId) const {
    // Negative ids stand for the mouse, which is looked up directly and not among the pointers.
    if (pointerId < 0)
        return bool(TopmostAt(Input::MousePosition()));
    return std::ranges::any_of(Input::Pointers(), [pointerId](const Pointer& pointer) {
        return pointer.id == pointerId && TopmostAt(pointer.position);
    });
}

void EventSystem::Dispatch() {
    // Any handler may switch the event system off.
    for (const Pointer& pointer : Input::Pointers()) {
        if (IsRunning() && pointer.phase == PointerPhase::Began)
            Press(pointer);
        // Not an else: a pointer that moves and ends in the same frame drags the last stretch
        // before it is released.
        if (IsRunning() && pointer.delta != Vec2())
            Move(pointer);
        if (IsRunning() && pointer.phase == PointerPhase::Ended)
            Release(pointer);
    }
    if (IsRunning() && Input::Wheel() != 0)
        Tell(NearestHandler<WheelHandler>(TopmostAt(Input::MousePosition())), &WheelHandler::OnWheel, Input::Wheel());
}

void EventSystem::OnEnable() {
    Roster<EventSystem>::Join(this);
}

void EventSystem::OnDisable() {
    Roster<EventSystem>::Leave(this);
    // Held controls get their pointer up and running drags their end, but no click follows. The
    // list is emptied first, so handlers find no touch left.
    for (const Touch& touch : std::exchange(touches_, {}))
        End(touch);
}

void EventSystem::Press(const Pointer& pointer) {
    const ObjectHandle hit = TopmostAt(pointer.position);
    const Touch touch{{pointer.id, pointer.position, pointer.position},
                      NearestHandler<PressHandler>(hit),
                      NearestHandler<ClickHandler>(hit),
                      NearestHandler<DragHandler>(hit)};
    touches_.push_back(touch);
    Tell(touch.pressed, &PressHandler::OnPointerDown, touch.event);
}

void EventSystem::Move(const Pointer& pointer) {
    Touch* touch = FindTouch(pointer.id);
    if (!touch || !touch->dragged)
        return;
    touch->event.position = pointer.position;
    // The calls below work from this copy, because a handler may empty touches_ and leave the
    // pointer to the touch dangling.
    const Touch before = *touch;
    if (!before.dragging) {
        const float strayed = Distance(pointer.position, before.event.pressPosition);
        // On a screen 1080 wide the slack is 21.6 pixels; a finger that strays less has not begun
        // a drag, unless the handler wants it at once.
        if (!dynamic_cast<DragHandler&>(*before.dragged).DragsAtOnce() &&
            strayed < kTapSlack * static_cast<float>(Screen::Width()))
            return;
        touch->dragging = true;
        // Once a drag begins, a press or click held by another object is given up: dragging a list
        // by one of its buttons lets go of the button and does not click it. Handlers on the
        // dragged object itself keep theirs.
        const auto isElsewhere = [&](Handle<Component> other) {
            return other && other->Object() != before.dragged->Object();
        };
        if (isElsewhere(before.clicked))
            touch->clicked = {};
        if (isElsewhere(before.pressed))
            Tell(std::exchange(touch->pressed, {}), &PressHandler::OnPointerUp, before.event);
        Tell(before.dragged, &DragHandler::OnBeginDrag, before.event);
    }
    Tell(before.dragged, &DragHandler::OnDrag, before.event);
}

void EventSystem::Release(const Pointer& pointer) {
    const Touch* found = FindTouch(pointer.id);
    if (!found)
        return;
    // Copied and erased before any handler runs, so one that disables the event system cannot end
    // this touch twice.
    Touch touch = *found;
    touches_.erase(touches_.begin() + (found - touches_.data()));
    touch.event.position = pointer.position;
    End(touch);
    // A click needs the release to land on the same handler as the press. The lookup comes after
    // End, so it sees what the pointer up and end drag handlers changed.
    if (touch.clicked && touch.clicked == ClickTargetAt(pointer.position))
        Tell(touch.clicked, &ClickHandler::OnClick, touch.event);
}

EventSystem::Touch* EventSystem::FindTouch(int pointerId) {
    const auto found = std::ranges::find(touches_, pointerId, [](const Touch& touch) { return touch.event.pointerId; });
    return found != touches_.end() ? &*found : nullptr;
}

void EventSystem::End(const Touch& touch) {
    Tell(touch.pressed, &PressHandler::OnPointerUp, touch.event);
    if (touch.dragging)
        Tell(touch.dragged, &DragHandler::OnEndDrag, touch.event);
}

} // namespace engine
