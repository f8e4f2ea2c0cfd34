#pragma once

#include "engine/core/Math.h"

// What a component derives from, beside Component, to be told of pointers. An event goes to the nearest running
// handler of its kind on or above the graphic that was hit.
namespace engine {

/// In screen pixels.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 pressPosition;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Also when a drag of another object takes the pointer over, or the event system is switched off.
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// The pointer went down and up on it, and dragged nothing else meanwhile.
    virtual void OnClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// Whether a drag starts at the slightest move, rather than once it is clearly no tap.
    virtual bool DragsAtOnce() const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

} // namespace engine
