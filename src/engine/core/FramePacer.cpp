#include "engine/core/FramePacer.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point now, bool displayWaits) {
    if ((displayWaits && Time::VerticalSyncCount() > 0) || !due_) {
        due_ = now;
        return now;
    }
    // Rounded up, so that the rate is never exceeded.
    const auto period =
        std::chrono::ceil<Clock::duration>(std::chrono::duration<double>(1.0 / Time::TargetFrameRate()));
    due_ = std::max(*due_ + period, now);
    return *due_;
}

} // namespace engine
