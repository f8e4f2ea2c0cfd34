#pragma once

#include <chrono>
#include <optional>

namespace engine {

/// Decides when each frame of the real loop begins. Frames come at the target frame rate and no faster, and
/// time lost in a slow frame is not made up; unless vertical sync is on and the display waits for the monitor,
/// which then sets the pace.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// When the next frame should begin, asked once the last one has ended.
    Clock::time_point Next(Clock::time_point now, bool displayWaits = false);

private:
    std::optional<Clock::time_point> due_;
};

} // namespace engine
