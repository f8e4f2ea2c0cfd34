/*
 * Forks a process for each life of the game and waits for it, while the child builds the driver
 * and carries out script lines until a restart, a failure or the end of input. The two sides share
 * `progress_` and the read position of the inherited descriptor. The log sink only notes an error;
 * CheckLog() turns it into a failure or a report between steps.
 */
#include "drive/ScriptRunner.h"

#include "drive/Commands.h"
#include "engine/core/Clock.h"
#include "engine/platform/System.h"

#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {

ScriptRunner::ScriptRunner(int input, std::string name, DriverOptions options, bool keepGoing)
    : input_(input), name_(std::move(name)), options_(std::move(options)), keepGoing_(keepGoing) {}

int ScriptRunner::Run() {
    do {
        progress_->restarts = false;
        const pid_t life = fork();
        if (life < 0)
            Fail("Could not start the game: {}", std::strerror(errno));
        if (life == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            RunOneLife();
            // A script failure exits with success too, since `progress_->failed` already tells of
            // it. Another status means that the game broke off.
            std::exit(EXIT_SUCCESS);
        }
        int status = 0;
        waitpid(life, &status, 0);
        if (status != 0) {
            // Lines are read in the child, so `line_` is empty here and only the shared line
            // number tells the place.
            Report(WIFSIGNALED(status) ? fmt::format("the game crashed ({})", strsignal(WTERMSIG(status)))
                                       : fmt::format("the game ended with status {}", WEXITSTATUS(status)));
            break;
        }
        // The language and the first record are for the first life alone. Later ones start from
        // stored data, at the time when the last one ended.
        options_.language.clear();
        options_.record.reset();
        options_.clock = progress_->clock;
    } while (progress_->restarts);
    return progress_->failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

void ScriptRunner::RunOneLife() {
    const int sink = Log::AddSink([this](LogLevel level, std::string_view message) { OnLog(level, message); });
    try {
        {
            Driver game(options_);
            game.frameEnded.Add([this] { CheckLog(); });
            CheckLog();
            while (!progress_->restarts && ReadLine())
                RunLine(game);
            progress_->clock = Clock::UtcTicks();
        }
        // The game is destroyed by now, and may have logged an error on its way out.
        CheckLog();
    } catch (const std::exception& error) {
        Report(error.what());
        // Already set if the failing line was a "restart" with a word too many.
        progress_->restarts = false;
    }
    Log::RemoveSink(sink);
}

bool ScriptRunner::ReadLine() {
    // Unbuffered, since what follows a restart is for the next process to read.
    std::string line;
    char next = 0;
    while (read(input_, &next, 1) == 1 && next != '\n')
        line += next;
    // A last line without a line break still counts, and an empty line is not the end.
    if (line.empty() && next != '\n')
        return false;
    line_ = line;
    ++progress_->lineNumber;
    return true;
}

void ScriptRunner::RunLine(Driver& game) {
    ScriptLine line(line_);
    const std::string word = line.AtEnd() ? "#" : line.Word("the command");
    if (word.starts_with('#'))
        return;

    // Once the game has asked to quit, a command other than "restart" or "expect-quit" fails;
    // before that, "expect-quit" does.
    if (word == "restart")
        progress_->restarts = true;
    else if (System::QuitRequested() != (word == "expect-quit"))
        Fail("the game has {}quit", System::QuitRequested() ? "" : "not ");
    else if (word != "expect-quit")
        RunCommand(game, word, line);
    if (!line.AtEnd())
        Fail("\"{}\" is one too many", line.Word("a word"));
    std::fflush(stdout);
    CheckLog();
}

void ScriptRunner::OnLog(LogLevel level, std::string_view message) {
    if (level >= LogLevel::Error && !loggedError_)
        loggedError_ = fmt::format("the game logged an error: {}", message);
}

void ScriptRunner::CheckLog() {
    if (loggedError_ && !keepGoing_)
        Fail("{}", *loggedError_);
    // `failed` survives a restart, so with `keepGoing_` only the first logged error of the run is
    // printed.
    if (loggedError_ && !progress_->failed)
        Report(*loggedError_);
}

void ScriptRunner::Report(std::string_view reason) {
    progress_->failed = true;
    std::fflush(stdout);
    fmt::print(stderr, "{}:{}: {}{}{}\n", name_, progress_->lineNumber, line_, line_.empty() ? "" : ": ", reason);
}

} // namespace velmora
