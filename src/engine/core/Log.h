#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The one log of the process. Any thread may write to it. Lines go to every sink, and to standard
/// error when they are grave enough.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Exception(const std::exception& error) { Write(LogLevel::Exception, error.what()); }

    template <class... Args>
    requires(sizeof...(Args) > 0) static void Info(fmt::format_string<const Args&...> format, const Args&... args) {
        Info(fmt::format(format, args...));
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Warning(fmt::format_string<const Args&...> format, const Args&... args) {
        Warning(fmt::format(format, args...));
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Error(fmt::format_string<const Args&...> format, const Args&... args) {
        Error(fmt::format(format, args...));
    }

    /// Returns the id that removes the sink again.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// The lightest level that is printed; warnings by default.
    static void SetPrintedLevel(LogLevel level);
};

/// Throws a std::runtime_error with a formatted message.
template <class... Args> [[noreturn]] void Fail(fmt::format_string<const Args&...> format, const Args&... args) {
    throw std::runtime_error(fmt::format(format, args...));
}

/// Runs a callback so that an exception ends only that callback, and is logged.
template <class Callback> void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace engine
