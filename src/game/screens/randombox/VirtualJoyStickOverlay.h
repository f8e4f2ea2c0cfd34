#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rectangle.h"
#include "game/utility/Prelude.h"

namespace velmora {

/// A stick that measures a drag in screen pixels. Its window passes it the pointer, and its first child is the knob.
class VirtualJoyStickOverlay : public Component {
public:
    ObjectHandle knob;
    bool isDown = false;
    /// From where the drag began to the pointer; zero once it is released.
    Vec2 Direction{};
    Vec2 DirectionNormalized{};
    /// The drag's length in radii of the stick. It may pass 1, and keeps its value after the release.
    float diffNormalRatio = 0;
    Vec2 startPos{};
    Vec2 mouseDelta{};
    Action onPointerUp;

    void Init();
    void UpdateKnobBase();
    void OnPointerDown(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);

    void OnUpdate() override;

private:
    Handle<Rectangle> rect_;
    Vec2 defaultPos_{};
    Vec2 lastPos_{};
    float diffClamp_ = 0;
};

} // namespace velmora
