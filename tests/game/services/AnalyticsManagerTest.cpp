/*
 * Tests the remote configuration and the event and crash journals against files in a temporary
 * data folder. The fixture gives the table one entry of each type; a test then writes a
 * remoteConfig.json or spoils the folder before StartAndFetch creates the manager. That order
 * matters, since the fetch reads the file within the first frames. Values and logs are checked
 * afterwards.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/core/Files.h"
#include "engine/platform/System.h"
#include "game/services/outside/Journal.h"
#include "game/utility/StringExtensions.h"
#include "support/game/TablesTest.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class AnalyticsManagerTest : public TablesTest {
protected:
    AnalyticsManagerTest() {
        ReplaceTables({{"RemoteConfigData", R"([{"key": "notice", "type": "String", "strValue": "hello"},
            {"key": "popup", "type": "Bool"}, {"key": "limit", "type": "Int", "intValue": 3},
            {"key": "list", "type": "Json", "jsonValue": "[1]"}])"}});
    }

    void StartAndFetch() {
        SceneObject::Create("analytics")->AddComponent<AnalyticsManager>();
        EXPECT_FALSE(AnalyticsManager::RemoteConfigFatched());
        // Until the fetch is done, the table's default must already be served.
        EXPECT_EQ(AnalyticsManager::GetRemoteConfig_String("notice"), "hello");
        engine.RunFrames(5);
        EXPECT_TRUE(AnalyticsManager::RemoteConfigFatched());
    }
};

TEST_F(AnalyticsManagerTest, RemoteValuesLieOverTheDefaultsOfTheTable) {
    // The four cases differ: a good value replaces the default, "limit" has the wrong type,
    // "notice" is absent and keeps its default, and "other" is not in the table and is ignored.
    WriteFile(dataFolder / "remoteConfig.json", R"({"popup": true, "limit": "many", "list": [4, 5], "other": true})");
    StartAndFetch();
    EXPECT_EQ(AnalyticsManager::GetRemoteConfig_String("notice"), "hello");
    EXPECT_TRUE(AnalyticsManager::GetRemoteConfig_Bool("popup"));
    EXPECT_FALSE(AnalyticsManager::GetRemoteConfig_Bool("other"));
    EXPECT_EQ(AnalyticsManager::GetRemoteConfig_Json<std::vector<int>>("list"), std::vector({4, 5}));

    const ExpectedLog unreadable("RemoteConfig Exception : limit");
    // A remote value of the wrong type does not fall back to the table's 3: it logs an exception
    // and yields 0.
    EXPECT_EQ(AnalyticsManager::GetRemoteConfig_Int("limit"), 0);
}

TEST_F(AnalyticsManagerTest, AFailedFetchEndsWithTheDefaults) {
    // The JSON breaks off, so the whole file is dropped, including the readable 9 before the
    // break.
    WriteFile(dataFolder / "remoteConfig.json", R"({"limit": 9, )");
    StartAndFetch();
    EXPECT_EQ(AnalyticsManager::GetRemoteConfig_Int("limit"), 3);
}

TEST_F(AnalyticsManagerTest, ServicesThatCannotStartHoldNobodyUp) {
    const ExpectedLog unresolved("Could not resolve");
    // The path goes through a file as if it were a folder, so nothing can be created there. The
    // fetch must still finish, as StartAndFetch checks.
    System::dataFolder = dataFolder / "settings.db/below a file";
    StartAndFetch();
    EXPECT_FALSE(AnalyticsManager::Initialized());
}

TEST_F(AnalyticsManagerTest, EventsAndCrashesGoToBoundedFiles) {
    StartAndFetch();
    // The characters ".", "/" and "#" become underscores. The event journal keeps a 64-bit 25 as a
    // number and writes an int as text; the attribution journal writes both as text.
    AnalyticsManager::LogEvent("a.b/c#d", {{"small", 25}, {"wide", int64_t{25}}});
    EXPECT_THAT(*ReadFile(dataFolder / "events.log"),
                AllOf(HasSubstr(R"("event","name":"a_b_c_d","details":{"small":"25","wide":25})"),
                      HasSubstr(R"("attribution","name":"a_b_c_d","details":{"small":"25","wide":"25"})")));
    // The limit is 40 characters, not bytes: this letter takes three bytes in UTF-8, so the kept
    // name is 120 bytes long.
    EXPECT_EQ(AnalyticsManager::TrimEventName(StringExtensions::Multiply("냥", 45)),
              StringExtensions::Multiply("냥", 40));

    const ExpectedLog thrown("broke");
    // A level above Exception keeps the 300 expected failures off the printed log; it is set back
    // right after the loop.
    Log::SetPrintedLevel(static_cast<LogLevel>(ToInt(LogLevel::Exception) + 1));
    for (int i = 0; i < 300; ++i)
        Guarded([] { Fail("broke{:3000}", ""); });
    Log::SetPrintedLevel(LogLevel::Warning);
    EXPECT_THAT(*ReadFile(dataFolder / "crashes.log"), HasSubstr(R"("fatal","name":"broke)"));
    for (const char* file : {"crashes.log", "crashes.log.old"})
        EXPECT_LE(std::filesystem::file_size(dataFolder / file), Journal::kMaxBytes);
}

} // namespace
} // namespace velmora
