#pragma once

#include "drive/Driver.h"
#include "drive/SharedMemory.h"

namespace velmora {

/// Follows a script, line by line as it comes. Each life of the game, up to a "restart", is a process of its own, so
/// that only what was stored can carry over.
class ScriptRunner {
public:
    /// Reads the script from the file descriptor. With `keepGoing`, an error that the game logs does not end the run.
    ScriptRunner(int input, std::string name, DriverOptions options, bool keepGoing);

    /// The exit status: 0 when every line was carried out and the game logged no error.
    int Run();

private:
    /// What one life hands to the next.
    struct Progress {
        int lineNumber = 0;
        int64_t clock = 0;
        bool restarts = false;
        bool failed = false;
    };

    void RunOneLife();
    bool ReadLine();
    void RunLine(Driver& game);
    void OnLog(LogLevel level, std::string_view message);
    void CheckLog();
    void Report(std::string_view reason);

    int input_;
    std::string name_;
    DriverOptions options_;
    bool keepGoing_;
    Shared<Progress> progress_;
    std::string line_;
    std::optional<std::string> loggedError_;
};

} // namespace velmora
