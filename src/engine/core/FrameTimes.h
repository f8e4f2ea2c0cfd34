#pragma once

#include <array>
#include <chrono>

namespace engine {

/// Where the time of the frames goes, phase by phase, summed since the last reset. Reading the clock twice a
/// phase costs far less than a microsecond, so it always runs.
class FrameTimes {
public:
    enum Phase {
        Simulation,
        Animation,
        Layout,
        /// Gathering what the cameras see and the interface's draw lists.
        Lists,
        /// The whole of painting a frame, the lists included, up to the commands handed to the device.
        Painting,
        /// Waiting for the rasteriser to finish what it was sent.
        Rasterisation,
        Readback,
        kPhaseCount
    };

    /// Adds the time from its making to its end to a phase.
    class Measure {
    public:
        explicit Measure(Phase phase) : phase_(phase) {}
        ~Measure() { totals_[phase_] += std::chrono::steady_clock::now() - start_; }
        Measure(const Measure&) = delete;
        Measure& operator=(const Measure&) = delete;

    private:
        Phase phase_;
        std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    };

    static double Milliseconds(Phase phase) {
        return std::chrono::duration<double, std::milli>(totals_[phase]).count();
    }
    static void Reset() { totals_ = {}; }

private:
    static inline std::array<std::chrono::steady_clock::duration, kPhaseCount> totals_{};
};

} // namespace engine
