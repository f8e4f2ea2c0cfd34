/*
 * Collects input events as they are fed and hands them out in frames. Pointer events go through a
 * queue, while wheel, text and keys gather in `fed`; BeginFrame moves both into the state that the
 * queries read. That state is one static object without a lock. Queries therefore show nothing of
 * a queued press until the next BeginFrame.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct KeyboardAndWheel {
    float wheel = 0;
    std::string text;
    std::vector<Key> keys;
};

struct InputState {
    /// The system's id of each finger on the screen, at its pointer id.
    std::array<std::optional<int64_t>, 10> fingers;
    std::deque<Pointer> queued;
    std::vector<Pointer> pointers;
    Vec2 mouse;
    bool secondButton = false;
    KeyboardAndWheel fed;
    KeyboardAndWheel current;
} inputState;

// The result points into the vector, so it is good only until a pointer is added or erased.
Pointer* FindPointer(int id) {
    const auto found = std::ranges::find(inputState.pointers, id, &Pointer::id);
    return found != inputState.pointers.end() ? &*found : nullptr;
}

/// False when the event has to wait, because its finger has already come or gone in this frame.
bool ApplyPointerEvent(const Pointer& event) {
    // A move waits too when its finger came down in this frame, so Began stays visible for the
    // whole frame.
    Pointer* pointer = FindPointer(event.id);
    if (pointer && (pointer->phase == PointerPhase::Began || pointer->phase == PointerPhase::Ended))
        return false;
    // Done even without a pointer, which is how a mouse with no button down still moves.
    if (event.id == 0)
        inputState.mouse = event.position;
    if (pointer) {
        // Several moves in one frame add up: from x 10 to 13 to 18 gives a delta of 3 + 5 = 8.
        pointer->delta += event.position - pointer->position;
        pointer->position = event.position;
        pointer->phase = event.phase == PointerPhase::Ended ? PointerPhase::Ended : PointerPhase::Moved;
    } else if (event.phase == PointerPhase::Began) {
        inputState.pointers.push_back(event);
    }
    return true;
}

bool MouseIs(PointerPhase phase) {
    const Pointer* mouse = FindPointer(0);
    return mouse && mouse->phase == phase;
}

} // namespace

std::span<const Pointer> Input::Pointers() {
    return inputState.pointers;
}
Vec2 Input::MousePosition() {
    return inputState.mouse;
}
bool Input::MousePressed() {
    return MouseIs(PointerPhase::Began);
}
bool Input::MouseHeld() {
    return FindPointer(0) && !MouseReleased();
}
bool Input::MouseReleased() {
    return MouseIs(PointerPhase::Ended);
}
bool Input::SecondButtonHeld() {
    return inputState.secondButton;
}
float Input::Wheel() {
    return inputState.current.wheel;
}
const std::string& Input::TypedText() {
    return inputState.current.text;
}
std::span<const Key> Input::PressedKeys() {
    return inputState.current.keys;
}

void Input::FeedFinger(int64_t finger, PointerPhase phase, Vec2 position) {
    const bool pressed = phase == PointerPhase::Began;
    auto& fingers = inputState.fingers;
    // A press looks for the first empty place, other phases for the finger's own. With fingers 71
    // and 72 at 0 and 1, lifting 71 lets a new finger 73 become pointer 0.
    const auto slot = std::ranges::find(fingers, pressed ? std::nullopt : std::optional(finger));
    // More fingers than there are ids, or one that the frame never saw come down.
    if (slot == fingers.end())
        return;
    const int id = static_cast<int>(slot - fingers.begin());
    *slot = phase == PointerPhase::Ended ? std::nullopt : std::optional(finger);
    inputState.queued.push_back({id,
                                 pressed ? PointerPhase::Began
                                 : *slot ? PointerPhase::Moved
                                         : PointerPhase::Ended,
                                 position,
                                 {}});
}
void Input::FeedPress(int id, Vec2 position) {
    inputState.queued.push_back({id, PointerPhase::Began, position, {}});
}
void Input::FeedMove(int id, Vec2 position) {
    inputState.queued.push_back({id, PointerPhase::Moved, position, {}});
}
void Input::FeedRelease(int id, Vec2 position) {
    inputState.queued.push_back({id, PointerPhase::Ended, position, {}});
}
// Takes effect at once, without waiting for BeginFrame.
void Input::FeedSecondButton(bool down) {
    inputState.secondButton = down;
}
void Input::FeedWheel(float notches) {
    inputState.fed.wheel += notches;
}
void Input::FeedText(std::string_view text) {
    inputState.fed.text += text;
}
void Input::FeedKey(Key key) {
    inputState.fed.keys.push_back(key);
}

void Input::BeginFrame() {
    inputState.current = std::exchange(inputState.fed, {});
    // Ended pointers go before the queue is read, so that a new press with the same id can begin
    // in this frame.
    std::erase_if(inputState.pointers, [](const Pointer& pointer) { return pointer.phase == PointerPhase::Ended; });
    for (Pointer& pointer : inputState.pointers) {
        pointer.phase = PointerPhase::Stationary;
        pointer.delta = {};
    }
    // Stops at the first event that must wait, which keeps the order across all fingers. A press
    // and release fed together show as Began in one frame and Ended in the next.
    while (!inputState.queued.empty() && ApplyPointerEvent(inputState.queued.front()))
        inputState.queued.pop_front();
}

// Forgets the fingers as well: one still on the screen is ignored until it is pressed again.
void Input::Reset() {
    inputState = {};
}

} // namespace engine
