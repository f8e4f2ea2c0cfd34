#include "engine/core/FramePacer.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

/// How many frames the real loop begins in one second, when each takes so long to run.
int FramesInASecond(std::chrono::milliseconds frameCost, bool displayWaits) {
    FramePacer pacer;
    const FramePacer::Clock::time_point start;
    int frames = 0;
    for (auto now = start; (now = pacer.Next(now, displayWaits)) < start + 1s; now += frameCost)
        ++frames;
    return frames;
}

TEST(FramePacer, FramesComeAtTheTargetRateAndASlowFrameIsNotMadeUp) {
    const struct {
        int rate;
        int syncCount;
        std::chrono::milliseconds cost;
        int frames;
    } cases[] = {
        {30, 0, 5ms, 30},
        {60, 0, 5ms, 60},
        // Slower than the rate: one after another, never two at once to catch up.
        {30, 0, 50ms, 20},
        // The monitor sets the pace, so the loop itself does not wait.
        {30, 1, 5ms, 200},
    };
    for (const auto& each : cases) {
        Time::Reset();
        Time::SetTargetFrameRate(each.rate);
        Time::SetVerticalSyncCount(each.syncCount);
        EXPECT_EQ(FramesInASecond(each.cost, true), each.frames) << each.rate << " fps, sync " << each.syncCount;
    }
    // A display that cannot wait for the monitor leaves the pace to the target rate.
    Time::SetTargetFrameRate(30);
    EXPECT_EQ(FramesInASecond(5ms, false), 30);
    Time::Reset();
}

} // namespace
} // namespace engine
