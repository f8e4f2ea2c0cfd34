/*
 * Plays short scripts in the real game and checks the exit status and the two output streams, then
 * checks that a tap respects what lies on top of its target. Follow does the work for the script
 * tests: it writes the script to a temporary file, hands the runner its descriptor and returns
 * what was captured.
 */
#include "drive/ScriptRunner.h"

#include "engine/core/Files.h"
#include "engine/scene/FrameLoop.h"
#include "game/ui/UIManager.h"
#include "support/game/GameTest.h"

#include <cstdio>

namespace velmora {
namespace {

using testing::HasSubstr;

struct Outcome {
    int status;
    std::string printed;
    std::string errors;
};

Outcome Follow(const std::string& script, DriverOptions options = {}) {
    const TempFolder folder;
    WriteFile(folder / "script", script);
    // The runner gets only the descriptor, so this owner has to stay alive until Run returns.
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen((folder / "script").c_str(), "r"), std::fclose);
    // The folder and the tutorials setting override the caller's options, so each run begins in a
    // folder of its own.
    options.dataFolder = folder.Path();
    options.tutorials = false;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = ScriptRunner(fileno(file.get()), "script", options, false).Run();
    // GoogleTest allows one capture of a stream at a time, so both end here, before another Follow
    // can begin.
    return {status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

TEST(ScriptRunnerTest, ALineThatFailsEndsTheRunWithItsNumberAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"# comment\n\ndance\nwindows", "script:3: dance: there is no such command"},
        {"wait soon", "must be a number"},
        {"release now", "one too many"},
        {"wait-for ui_nowhere 0.1", "ui_nowhere did not open"},
        {"tap nothing", "no visible control nothing"},
        {"expect-text Nowhere", "the screen reads:"},
        {"expect-quit", "has not quit"},
        {"wait-for ui_main\nexpect-record /gold < 0", "script:2: expect-record /gold < 0: it is"},
        {"wait-for ui_main\nrestart\nset-record /gild 1", "script:3"},
        {"wait-for ui_main\nset-record /lastGetDailyRewardTick \"x\"", "lastGetDailyRewardTick"},
    };
    for (const auto& [script, reason] : cases) {
        const Outcome outcome = Follow(script);
        EXPECT_NE(outcome.status, 0) << script;
        EXPECT_THAT(outcome.errors, HasSubstr(reason));
    }
}

TEST(ScriptRunnerTest, AnErrorInTheLogFailsTheRun) {
    // Plants the error once start-up reports that it is complete, while the script's first line is
    // still waiting.
    const int sink = Log::AddSink([](LogLevel level, std::string_view message) {
        if (level == LogLevel::Info && message.starts_with("Initialization complete"))
            FrameLoop::Post([] { Log::Error("planted"); });
    });
    const Outcome outcome = Follow("wait-for ui_main\nrecord");
    // Removed before the checks, so that no later game gets a planted error.
    Log::RemoveSink(sink);
    EXPECT_NE(outcome.status, 0);
    EXPECT_THAT(outcome.errors, HasSubstr("script:1: wait-for ui_main: the game logged an error: planted"));
    EXPECT_THAT(outcome.printed, testing::Not(HasSubstr("userSid")));
}

TEST(ScriptRunnerTest, ASeededRunRepeats) {
    const auto run = [] {
        return Follow("wait-for ui_main\nwait 5\nskip-clock 4000\ntexts\nrecord",
                      {.seed = 7, .record = R"({"gem": 77})"});
    };
    const Outcome first = run();
    EXPECT_EQ(first.status, 0) << first.errors;
    EXPECT_THAT(first.printed, HasSubstr(R"("gem":77,)"));
    // The whole output is compared, after a wait and a clock skip, so an unseeded random choice or
    // a real time in it would show.
    EXPECT_EQ(first.printed, run().printed);
}

using DriverTest = GameTest;

TEST_F(DriverTest, ATapGoesThroughTheRealHitTest) {
    int confirmed = 0;
    UIManager::Instance->OpenConfirmPopup_Ok("Title", "Below", [&] { ++confirmed; });
    // Opened last, this window lies over the popup, and the refused tap must name it. The final
    // count of 1 proves that the refused tap did not confirm.
    UIManager::Instance->OpenUI("ui_popup_net_waiting");
    EXPECT_THAT([&] { game->Tap("ui_normal_popup/code_btn_ok"); },
                testing::ThrowsMessage<std::exception>(HasSubstr("ui_popup_net_waiting")));

    UIManager::Instance->GetLatestUI("ui_popup_net_waiting")->Close();
    game->Tap("ui_normal_popup/code_btn_ok");
    EXPECT_EQ(confirmed, 1);
}

} // namespace
} // namespace velmora
