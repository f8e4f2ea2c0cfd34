/*
 * Turns the screen's insets into anchors as fractions of its size, and sets them only when they
 * differ.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Rectangle.h"

namespace engine {

ENGINE_COMPONENT(SafeArea);

void SafeArea::OnUpdate() {
    const Vec4 insets = Screen::safeInsets;
    // At least 1 each way, so that no division by zero follows.
    const Vec2 screen = glm::max(Screen::size, 1);
    const Vec2 min = Vec2(insets.x, insets.y) / screen;
    const Vec2 max = 1.f - Vec2(insets.z, insets.w) / screen;
    Rectangle& rectangle = *Owner().GetOrAddComponent<Rectangle>();
    if (rectangle.AnchorMin() != min || rectangle.AnchorMax() != max)
        rectangle.SetAnchors(min, max);
}

} // namespace engine
