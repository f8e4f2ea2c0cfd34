#pragma once

#include <ctime>

namespace velmora {

/// Milliseconds since it was made, on the real clock or on one that counts work.
class Stopwatch {
public:
    /// Counts the work of the process instead of real time, which a busy machine disturbs much less.
    static inline bool countsProcessorTime = false;

    /// CLOCK_THREAD_CPUTIME_ID counts the work of the calling thread, CLOCK_PROCESS_CPUTIME_ID that of all threads.
    explicit Stopwatch(clockid_t clock = countsProcessorTime ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_MONOTONIC)
        : clock_(clock), start_(Now()) {}

    double Milliseconds() const { return Now() - start_; }

private:
    double Now() const {
        timespec now;
        clock_gettime(clock_, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    clockid_t clock_;
    double start_;
};

} // namespace velmora
