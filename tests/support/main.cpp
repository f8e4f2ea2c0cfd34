/*
 * Runs the linked tests with the engine's log messages passed to ExpectedLog::Judge.
 */
#include "support/ExpectedLog.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    engine::Log::SetPrintedLevel(engine::LogLevel::Error);
    engine::Log::AddSink(engine::ExpectedLog::Judge);
    return RUN_ALL_TESTS();
}
