#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The part of the window that the game draws in, in pixels from the bottom left. Without a window it
/// is only a size.
struct Screen {
    static inline Vec2i size{540, 960};
    /// The whole of the monitor.
    static inline Vec2i displaySize{1920, 1080};
    static inline float dpi = 96;
    /// The pixels at the left, bottom, right and top that a notch or rounded corners may hide.
    static inline Vec4 safeInsets{0, 0, 0, 0};

    static int Width() { return size.x; }
    static int Height() { return size.y; }
};

} // namespace engine
