#pragma once

#include <ctime>

namespace velmora {

/// Milliseconds since it was made.
class Stopwatch {
public:
    /// Counts the work of the process instead of real time, which a busy machine disturbs much less.
    static inline bool countsProcessorTime = false;

    double Milliseconds() const { return Now() - start_; }

private:
    static double Now() {
        timespec now;
        clock_gettime(countsProcessorTime ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_MONOTONIC, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    double start_ = Now();
};

} // namespace velmora
