#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// The device's UTC clock, in ticks of 100 ns since 0001-01-01. Tests put their own in its place.
class Clock {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    static int64_t UtcTicks();
    /// An empty source gives the device's clock back.
    static void Replace(std::function<int64_t()> source);
};

} // namespace engine
