/*
 * Hands each message to the registered sinks and, from a chosen level up, to standard error. The
 * functions share one state object, built on first use, and take its lock, so messages from
 * different threads go out one at a time.
 */
#include "engine/core/Log.h"

#include <array>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    // Recursive, because sinks run under the lock and may themselves write to the log.
    std::recursive_mutex mutex;
    std::map<int, Log::Sink> sinks;
    int lastId = 0;
    LogLevel printed = LogLevel::Warning;
};

LogState& TheLog() {
    static LogState state;
    return state;
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    static constexpr std::array kLabels{"info", "warning", "error", "exception"};
    const std::lock_guard lock(TheLog().mutex);
    if (level >= TheLog().printed)
        std::fputs(fmt::format("{}: {}\n", kLabels[static_cast<size_t>(level)], message).c_str(), stderr);
    // Walks a copy, so a sink may add or remove sinks meanwhile; one removed during the walk still
    // gets this message.
    for (const auto& [id, sink] : std::map(TheLog().sinks))
        sink(level, message);
}

int Log::AddSink(Sink sink) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().sinks.emplace(++TheLog().lastId, std::move(sink));
    return TheLog().lastId;
}

void Log::RemoveSink(int id) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().sinks.erase(id);
}

void Log::SetPrintedLevel(LogLevel level) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().printed = level;
}

} // namespace engine
