#pragma once

#include "engine/core/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// Turns the frame's pointers into presses, drags and clicks on the interface, before any update runs. While
/// none is enabled the interface takes no input.
class EventSystem final : public Component {
public:
    /// The one that is enabled, if any.
    static Handle<EventSystem> Current();
    /// The component that a click at this pixel would go to.
    static Handle<Component> ClickTargetAt(Vec2 pixel);

    /// Whether a finger, or for a negative id the mouse, is over a graphic that catches pointers.
    bool IsPointerOverInterface(int pointerId = -1) const;

    void Dispatch();

    void OnEnable() override;
    void OnDisable() override;

private:
    /// One finger, from its press to its release.
    struct Touch {
        PointerEvent event;
        Handle<Component> pressed;
        Handle<Component> clicked;
        Handle<Component> dragged;
        bool dragging = false;
    };

    void Press(const Pointer& pointer);
    void Move(const Pointer& pointer);
    void Release(const Pointer& pointer);
    Touch* FindTouch(int pointerId);
    static void End(const Touch& touch);

    std::vector<Touch> touches_;
};

} // namespace engine
