#pragma once

#include "engine/ui/Rectangle.h"
#include "engine/ui/ScrollView.h"
#include "game/utility/Prelude.h"

namespace velmora {

ENGINE_ENUM(UIScrollMode, All, Horizontal, Vertical);

namespace UIScroll {

/// Moves the content at once so that the target comes to the scroll view's origin. The offset counts only along a
/// single axis.
void SnapTo(const ScrollView& scrollView, Rectangle& contentPanel, const Rectangle& target, UIScrollMode mode,
            float offset = 0);

} // namespace UIScroll
} // namespace velmora
