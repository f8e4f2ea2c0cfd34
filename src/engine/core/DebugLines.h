#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

/// Lines in the world that explain what the code is doing. The game never shows them; a tool that wants to listens.
struct DebugLines {
    /// From, to, the colour and the seconds that the line lasts.
    static inline Event<Vec3, Vec3, Color, float> drawn;
};

} // namespace engine
