/*
 * Gives the time from a replaceable source, or else from the system clock, shifted from the Unix
 * epoch.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine {
namespace {

// Has no lock: replace it only while no other thread reads the clock.
std::function<int64_t()> clockSource;

} // namespace

int64_t Clock::UtcTicks() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    if (clockSource)
        return clockSource();
    return kUnixEpochTicks +
           std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Clock::Replace(std::function<int64_t()> source) {
    clockSource = std::move(source);
}

} // namespace engine
