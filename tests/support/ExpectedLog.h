#pragma once

#include "engine/core/Log.h"

#include <string>

namespace engine {

/// An error or exception in the log fails the running test, unless one of these is alive and the line
/// contains its text. The test also fails if no such line, of any level, has come by the time it ends.
class ExpectedLog {
public:
    explicit ExpectedLog(std::string text);
    ~ExpectedLog();
    ExpectedLog(const ExpectedLog&) = delete;
    ExpectedLog& operator=(const ExpectedLog&) = delete;

    int Count() const { return count_; }

    /// The log sink of the test program.
    static void Judge(LogLevel level, std::string_view message);

private:
    std::string text_;
    int count_ = 0;
};

} // namespace engine
