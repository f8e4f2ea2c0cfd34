/*
 * Drives the whole start-up of the game from launch and checks what the player gets to see: the
 * loading bar, the lobby, a notice or prompt, or an exit. SetUp launches the game, and a test then
 * lets it run until a condition holds, meddles at that very point and lets it run on. The points
 * of attack are global: the resource root, the loaded tables, the server configuration and the
 * static events. A configuration put into the static MainSceneLoader::serverConfig is therefore
 * reset by the test that set it.
 */
#include "app/GameInitializer.h"
#include "app/MainSceneLoader.h"
#include "engine/platform/StoredSettings.h"
#include "engine/platform/System.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "game/data/ConfigTables.h"
#include "game/data/DM.h"
#include "game/services/VelmoraManager.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

class StartUpTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    /// Goes on with resources that lack the table archives.
    void LoseTables() {
        // The copy is a folder of links in the test's own data folder, so the real resources stay
        // untouched. It works once per test: a second call would try to make links that exist
        // already, and create_symlink throws on that.
        const std::filesystem::path copy = dataFolder / "resources";
        std::filesystem::create_directory(copy);
        for (const auto& entry : std::filesystem::directory_iterator(Resources::Root()))
            if (entry.path().filename() != "TableData")
                std::filesystem::create_symlink(entry, copy / entry.path().filename());
        Resources::SetRoot(copy);
    }
};

TEST_F(StartUpTest, TheBarFollowsTheStepsAndTheTitleGivesWayToTheLobby) {
    const Handle<MainSceneLoader> loader = Scenes::FindComponent<MainSceneLoader>();
    // The percentage is noted each time the wait asks for its condition, so the same value comes
    // up many times and the set keeps one of each.
    std::set<int> shown;
    game->WaitUntil([&] {
        shown.insert(loader->loadPercent);
        // This flag is static, so it can still be read once the loader itself is gone.
        return MainSceneLoader::loadingFinished;
    });
    // A superset is enough: values in between may show up too, but a step from this list that is
    // skipped fails the test.
    EXPECT_THAT(shown, testing::IsSupersetOf(
                           {2, 30, 33, 36, 39, 43, 46, 49, 52, 56, 60, 63, 66, 69, 73, 76, 79, 82, 86, 90, 97, 100}));
    EXPECT_FALSE(Scenes::Find("title"));

    game->WaitFor("ui_main");
    game->RunFrames(3);
    EXPECT_FALSE(loader || Scenes::FindObject("title_obj"));
    std::vector<std::string> managers;
    for (const ObjectHandle child : GameInitializer::Instance->permanentManager->Children())
        managers.push_back(child->name);
    EXPECT_THAT(managers, testing::ElementsAre("NetworkManager", "InputManager", "SoundManager", "AnalyticsManager",
                                               "VelmoraManager"));
}

TEST_F(StartUpTest, TheBarShowsThirtyInTheFrameTheMainSceneIsInWhereverTheStartUpHasGot) {
    std::vector<int> shown;
    Scenes::FindObject("code_slider_loading")->GetComponent<Slider>()->onValueChanged.Add([&](float value) {
        // The slider runs from 0 to 1, and rounding keeps a value such as 0.3 from becoming 29 or
        // 31 through float error.
        shown.push_back(RoundToInt(value * 100));
    });
    // As if the start-up had run ahead while the scene came in.
    const ListenerId ahead = Scenes::loaded.Add([](Handle<Scene> scene) {
        if (scene->name == "main")
            GameInitializer::Instance->loadingPercent = 50;
    });
    game->WaitUntil([] { return MainSceneLoader::loadingFinished; });
    Scenes::loaded.Remove(ahead);
    // Skips the values of up to 2 that come before the scene is in. The next one has to be 30
    // although the start-up already stands at 50, and the one after it 60.
    const auto loaded = std::ranges::find_if(shown, [](int percent) { return percent > 2; });
    EXPECT_THAT(std::vector(loaded, std::min(loaded + 2, shown.end())), testing::ElementsAre(30, 60));
}

TEST_F(StartUpTest, GivesUpWhenTheTablesCannotBeBuiltTwice) {
    // At 38 the tables are still to be read: both failed attempts are logged after this point.
    game->WaitUntil([] { return GameInitializer::Instance && GameInitializer::Instance->loadingPercent == 38; });
    LoseTables();
    const ExpectedLog missing("TableData/data");
    game->Wait(5);
    EXPECT_EQ(missing.Count(), 2);
    EXPECT_TRUE(System::QuitRequested());
    EXPECT_NE(System::ExitStatus(), 0);
    EXPECT_THAT(ScreenReader::Windows(), testing::IsEmpty());
}

TEST_F(StartUpTest, TablesThatForbidConnectingBringAPromptThatKeepsComingBack) {
    game->WaitUntil([] { return GameInitializer::Instance && GameInitializer::Instance->initialized; });
    // The table is handed out as const, so the cast is what lets the test change the flag in the
    // running game.
    const_cast<TableVersion*>(DM::Instance->tableVersion.latest)->allowConnect = false;
    int storeVisits = 0;
    System::urlOpened.Add([&](const std::string&) { ++storeVisits; });

    for (int round = 1; round <= 2; ++round) {
        game->WaitFor("ui_confirm_network_failed", 1);
        // The prompt is left open for a while before the tap. The second round shows that tapping
        // OK opens the address once but does not get rid of the prompt for good.
        game->Wait(3);
        game->Tap("ui_confirm_network_failed/code_btn_ok");
        EXPECT_EQ(storeVisits, round);
    }
}

TEST_F(StartUpTest, ThePlayerIsToldWhenASaveFails) {
    game->WaitUntil([] { return GameInitializer::Instance && GameInitializer::Instance->initialized; });
    // Raises the event by hand, so that no real write has to fail.
    StoredSettings::flushFailed.Invoke("the disk is full");
    EXPECT_TRUE(game->WaitUntil([] { return ScreenReader::Shows("Could not save"); }, 1));
}

TEST_F(StartUpTest, MaintenanceStopsAtTheNoticeInThePlayersLanguage) {
    // English is the player's language here and stands second, so taking the first entry would
    // show the wrong text. The placeholder is filled from a date: "{0:yyyy}" comes out as 2024.
    MainSceneLoader::serverConfig = {.state = ServerState::UnderMaintenance,
                                     .notice = {{"Chinese", "other"}, {"English", "Back in {0:yyyy}"}}};
    game->WaitFor("ui_confirm_network_failed");
    game->Wait(1);
    MainSceneLoader::serverConfig.reset();
    EXPECT_TRUE(ScreenReader::Shows("Back in 2024"));
    // The start-up has halted before the manager was created, and OK on the notice then quits the
    // game.
    EXPECT_FALSE(VelmoraManager::Instance);
    game->Tap("ui_confirm_network_failed/code_btn_ok");
    EXPECT_TRUE(System::QuitRequested());
}

TEST_F(StartUpTest, ANoticeWithoutThePlayersLanguageShowsInTheOneListedFirst) {
    // Thai is listed first but sorts after Dutch, so the notice has to keep the order of the JSON
    // text; sorted by key it would give "second".
    MainSceneLoader::serverConfig =
        FromJson<ServerConfigData>(R"({"state": "UnderMaintenance", "notice": {"Thai": "first", "Dutch": "second"}})");
    EXPECT_EQ(MainSceneLoader::GetConfigServerNotice(), "first");
    MainSceneLoader::serverConfig.reset();
}

} // namespace
} // namespace velmora
