/*
 * Runs work in a forked child and turns the way it ended into a return or a thrown error in the
 * parent. The child leaves the text of an exception in shared memory, and Judge reads it once
 * waitpid has collected the child. LoggedErrors gathers faults from the game's log under a mutex
 * until Check throws the first.
 */
#include "soak/Lives.h"

#include "engine/core/Log.h"

#include <csignal>
#include <cstring>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velmora {
namespace {

/// Why a life failed, for the soak to tell.
struct Reason {
    // A plain array, because a string's heap block would exist only in the child; longer reasons
    // are cut at 1023 characters.
    char text[1024];
};

/// The child's side: does the work and leaves with its status, skipping what the parent's exit would run twice.
[[noreturn]] void Live(const std::function<void()>& work, Reason& reason) {
    // Without this, a game would play on after the soak itself is killed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int status = EXIT_SUCCESS;
    try {
        work();
    } catch (const std::exception& error) {
        std::snprintf(reason.text, sizeof reason.text, "%s", error.what());
        status = EXIT_FAILURE;
    }
    std::fflush(nullptr);
    std::exit(status);
}

pid_t Start(const std::function<void()>& work, Reason& reason) {
    // Output still buffered at the fork would be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        Fail("Could not start the game: {}", std::strerror(errno));
    if (child == 0)
        Live(work, reason);
    return child;
}

void Judge(int status, const Reason& reason) {
    if (WIFSIGNALED(status))
        Fail("the game crashed ({})", strsignal(WTERMSIG(status)));
    // The text is empty when the work ended the process itself, so the status has to serve as the
    // reason.
    if (WEXITSTATUS(status) != 0)
        Fail("{}", reason.text[0] ? reason.text : fmt::format("the game ended with status {}", WEXITSTATUS(status)));
}

} // namespace

void Lives::Run(const std::function<void()>& work) {
    Shared<Reason> reason;
    const pid_t child = Start(work, *reason);
    int status = 0;
    waitpid(child, &status, 0);
    Judge(status, *reason);
}

bool Lives::RunAndKill(const std::function<void()>& work, std::chrono::milliseconds delay) {
    Shared<Reason> reason;
    const pid_t child = Start(work, *reason);
    int status = 0;
    for (const auto end = std::chrono::steady_clock::now() + delay; std::chrono::steady_clock::now() < end;) {
        // Collects a child that ended before its time, without blocking; a failure throws here.
        if (waitpid(child, &status, WNOHANG) == child) {
            Judge(status, *reason);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    // The child may have ended between the last poll and the kill; its own status is then judged.
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        Judge(status, *reason);
    return true;
}

LoggedErrors::LoggedErrors(std::vector<std::string> expected, LogLevel faultLevel)
    : expected_(std::move(expected)), faultLevel_(faultLevel),
      sink_(Log::AddSink([this](LogLevel level, std::string_view message) { OnLog(level, message); })) {}

void LoggedErrors::OnLog(LogLevel level, std::string_view message) {
    if (level < LogLevel::Error)
        return;
    const std::lock_guard lock(mutex_);
    const auto isExpected = [&](const std::string& text) { return message.find(text) != message.npos; };
    // With faultLevel at Exception, a plain error counts as expected whatever its text.
    if (level < faultLevel_ || std::ranges::any_of(expected_, isExpected))
        ++expectedCount_;
    else if (!first_)
        first_ =
            fmt::format("the game logged {}: {}", level == LogLevel::Exception ? "an exception" : "an error", message);
}

LoggedErrors::~LoggedErrors() {
    Log::RemoveSink(sink_);
}

void LoggedErrors::Check() {
    const std::lock_guard lock(mutex_);
    if (const std::optional<std::string> error = std::exchange(first_, std::nullopt))
        Fail("{}", *error);
}

// A line "VmRSS:   2048 kB" gives 2048 * 1024 = 2097152; stoll skips the blanks and stops at the
// unit.
int64_t ProcessBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stoll(line.substr(field.size() + 1)) * 1024;
    Fail("/proc/self/status has no {}", field);
}

} // namespace velmora
