/*
 * Puts the settings store through an engine's end, a killed process, a file that may not grow and
 * a file of rubbish, and reads back what is left. The store is one static object per process, so
 * every test opens it on a path in its own temporary folder and closes it before opening it again.
 * The last test stands apart and checks which addresses the system agrees to open.
 */
#include "engine/platform/StoredSettings.h"
#include "engine/core/Files.h"
#include "engine/platform/System.h"
#include "support/EngineTest.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

namespace engine {
namespace {

class StoredSettingsTest : public testing::Test {
protected:
    // This body runs before the members are destroyed, so the store is closed while its folder
    // still stands.
    ~StoredSettingsTest() override { StoredSettings::Close(); }

    // The letter tells the round: 1 gives 'b', 27 gives 'b' again. Neighbouring rounds differ in
    // every byte, so a record mixed from two saves matches neither.
    static std::string RecordOf(int round) { return std::string(40'000, static_cast<char>('a' + round % 26)); }

    // Runs in the forked child until it is killed. It goes on from the round found in the store,
    // so rounds keep rising from one child to the next.
    [[noreturn]] void SaveForEver(int ready) {
        StoredSettings::Open(file);
        for (int round = StoredSettings::GetInt("round") + 1;; ++round) {
            StoredSettings::SetString("record", RecordOf(round));
            StoredSettings::SetInt("round", round);
            // The byte is sent only after a successful save, so whoever reads it knows that at
            // least one new round is stored. `_exit` leaves without running the exit handlers that
            // the child copied from its parent.
            if (!StoredSettings::Flush() || write(ready, "", 1) != 1)
                _exit(1);
        }
    }

    TempFolder folder;
    // Built from `folder`, so it has to be declared after it.
    std::filesystem::path file = folder / "settings.db";
};

TEST_F(StoredSettingsTest, ValuesOutliveTheEngineWithoutAnExplicitFlush) {
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // 26 bytes up to the last space and 3 for the Korean syllable in UTF-8.
    const std::string text("a\0'; DROP TABLE settings; 냥", 29);
    {
        const Engine engine({.dataFolder = folder.Path()});
        StoredSettings::SetString("text", text);
        StoredSettings::SetString("digits", "12");
        StoredSettings::SetInt("number", -3);
        StoredSettings::SetInt("gone", 1);
        StoredSettings::Flush();
        // Deleted after the flush, so the engine's end has to save this change by itself.
        StoredSettings::Delete("gone");
    }
    StoredSettings::Open(file);
    EXPECT_EQ(StoredSettings::GetString("text"), text);
    // A number stored as text is not converted: the fallback 5 comes back, not 12.
    EXPECT_EQ(StoredSettings::GetInt("digits", 5), 5);
    EXPECT_EQ(StoredSettings::GetInt("number"), -3);
    EXPECT_FALSE(StoredSettings::Has("gone"));
}

TEST_F(StoredSettingsTest, AKillAtAnyMomentLeavesOneWholeSave) {
    int lastRound = 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        if (child == 0)
            SaveForEver(saved[1]);
        // With the parent's copy of the writing end closed, a child that dies early makes the read
        // below return 0 instead of waiting for ever.
        close(saved[1]);
        char byte;
        ASSERT_EQ(read(saved[0], &byte, 1), 1);
        // The wait grows from 0 to 39 * 97 = 3783 microseconds, so the kills fall at different
        // points of the child's saving.
        usleep(attempt * 97);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(saved[0]);

        StoredSettings::Open(file);
        const int round = StoredSettings::GetInt("round");
        // `exchange` hands back the round of the attempt before while storing this one. Equal
        // would mean that a save already reported was lost.
        ASSERT_GT(round, std::exchange(lastRound, round));
        ASSERT_EQ(StoredSettings::GetString("record"), RecordOf(round));
        // Closed before the next fork, so that the child does not inherit an open store.
        StoredSettings::Close();
    }
}

TEST_F(StoredSettingsTest, AFullDiskIsReportedAndKeepsTheOldValue) {
    StoredSettings::Open(file);
    StoredSettings::SetString("record", "old");
    ASSERT_TRUE(StoredSettings::Flush());
    int reports = 0;
    const ListenerId listener = StoredSettings::flushFailed.Add([&](const std::string&) { ++reports; });

    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, as an ordinary process could not raise the hard one again.
    const rlimit small{200'000, limit.rlim_max};
    // Growing a file past the limit raises this signal, which would end the process; ignored, it
    // lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const ExpectedLog expected("Progress was not saved");
    StoredSettings::SetString("record", std::string(1'000'000, 'n'));
    EXPECT_FALSE(StoredSettings::Flush());
    EXPECT_EQ(reports, 1);
    // Closed while the limit still holds, so that closing cannot store the big value after all.
    StoredSettings::Close();
    setrlimit(RLIMIT_FSIZE, &limit);
    StoredSettings::flushFailed.Remove(listener);

    StoredSettings::Open(file);
    EXPECT_EQ(StoredSettings::GetString("record"), "old");
}

TEST_F(StoredSettingsTest, EachDamagedStoreIsMovedAsideUntouched) {
    const ExpectedLog expected("damaged");
    for (const char* aside : {"settings.db.damaged", "settings.db.damaged2"}) {
        // The name at the end makes the two rounds' rubbish differ, so the second file cannot pass
        // for the first. The second round overwrites the good store that the first one left.
        const std::string rubbish = std::string(5000, 'x') + aside;
        WriteFile(file, rubbish);
        StoredSettings::Open(file);
        StoredSettings::SetInt("number", 1);
        EXPECT_TRUE(StoredSettings::Flush());
        StoredSettings::Close();
        EXPECT_EQ(ReadFile(folder / aside), rubbish);
    }
}

TEST(System, OpensOnlyWebMailAndStoreAddresses) {
    for (const char* url :
         {"https://example.com/a?b=c", "HTTP://example.com", "mailto:help@example.com", "market://details?id=a"})
        EXPECT_TRUE(System::OpenUrl(url)) << url;
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:alert(1)", "https://example.com\nrm"})
        EXPECT_FALSE(System::OpenUrl(url)) << url;
}

} // namespace
} // namespace engine
