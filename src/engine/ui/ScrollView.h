#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rectangle.h"

namespace engine {

/// Moves its content behind the content's parent, by dragging and by the wheel. Content glides on after a drag and
/// springs back from beyond its ends. Content that is smaller than the view rests where its pivot says.
class ScrollView final : public Component, public PressHandler, public DragHandler, public WheelHandler {
public:
    Handle<Rectangle> content;
    bool horizontal = false;
    bool vertical = true;
    /// Whether it can be pulled past its ends.
    bool elastic = true;
    bool inertia = true;
    /// With the normalised position, late in its first frame and in any in which the content or the view changed.
    Event<Vec2> onValueChanged;

    ENGINE_FIELDS(content, horizontal, vertical, elastic, inertia);

    /// From 0 at the left and bottom ends to 1 at the right and top ends, and beyond those while it is pulled past
    /// them. Content with nowhere to go is at the top left.
    Vec2 NormalizedPosition() const;
    /// An axis whose value is not finite stays as it is.
    void SetNormalizedPosition(Vec2 position);
    /// Moves the content so that a child of it begins at the view's top, or left, edge, as far as the content goes.
    void ShowFirst(const Rectangle& child);
    /// Shows first the child of the content that holds `inside`, unless the middle of that child shows already.
    void BringIntoView(const SceneObject& inside);
    void StopMovement() { velocity_ = {}; }

    void OnLateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnPointerUp(const PointerEvent&) override {}
    bool DragsAtOnce() const override { return false; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { grab_.reset(); }
    void OnWheel(float notches) override;

private:
    bool Scrolls(int axis) const { return axis == kHorizontal ? horizontal : vertical; }
    Rectangle& View() const;
    /// The anchored positions between which the content rests.
    Area Travel() const;
    void Glide(float seconds);

    Vec2 velocity_;
    /// From the dragging pointer to the content.
    std::optional<Vec2> grab_;
    Vec2 lastPosition_;
    std::optional<Area> lastTravel_;
};

} // namespace engine
