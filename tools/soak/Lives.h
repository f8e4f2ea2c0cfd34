#pragma once

#include "drive/Driver.h"
#include "drive/SharedMemory.h"

#include <chrono>

namespace velmora {

/// Each game runs in a process of its own, as the player would start it, so that a kill or a crash ends only that
/// one and the game's global managers start afresh. A life fails when its work throws, or when it crashes.
namespace Lives {

/// Returns once the work is done; throws, with the reason, when it failed.
void Run(const std::function<void()>& work);
/// Kills the process with SIGKILL after that long. True when it was still running then.
bool RunAndKill(const std::function<void()>& work, std::chrono::milliseconds delay);

} // namespace Lives

/// Errors that the game logs while it is alive. Those that contain an expected text pass, and so do those below the
/// level of a fault: a damaged file may well be reported as an error, but an exception that the frame loop caught is
/// a fault still.
class LoggedErrors {
public:
    explicit LoggedErrors(std::vector<std::string> expected = {}, LogLevel faultLevel = LogLevel::Error);
    ~LoggedErrors();
    LoggedErrors(const LoggedErrors&) = delete;
    LoggedErrors& operator=(const LoggedErrors&) = delete;

    /// Throws with the first unexpected error since the last check, and forgets it.
    void Check();
    int ExpectedCount() const { return expectedCount_; }

private:
    void OnLog(LogLevel level, std::string_view message);

    std::vector<std::string> expected_;
    LogLevel faultLevel_;
    std::optional<std::string> first_;
    int expectedCount_ = 0;
    /// The game's threads log too.
    std::mutex mutex_;
    int sink_;
};

/// Reads the number from a line of /proc/self/status, in bytes: "VmRSS".
int64_t ProcessBytes(std::string_view field);

} // namespace velmora
