/*
 * Compares log lines with the texts of the living ExpectedLog objects, which enter themselves in a
 * shared list and leave it when they end.
 */
#include "support/ExpectedLog.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

std::vector<ExpectedLog*> expectations;

} // namespace

ExpectedLog::ExpectedLog(std::string text) : text_(std::move(text)) {
    expectations.push_back(this);
}

ExpectedLog::~ExpectedLog() {
    std::erase(expectations, this);
    EXPECT_GT(count_, 0) << "Nothing was logged that contains: " << text_;
}

void ExpectedLog::Judge(LogLevel level, std::string_view message) {
    bool expected = level < LogLevel::Error;
    // There is no early exit, so one line counts for each expectation whose text it contains.
    for (ExpectedLog* expectation : expectations) {
        if (message.find(expectation->text_) != message.npos) {
            ++expectation->count_;
            expected = true;
        }
    }
    EXPECT_TRUE(expected) << "Unexpected in the log: " << message;
}

} // namespace engine
