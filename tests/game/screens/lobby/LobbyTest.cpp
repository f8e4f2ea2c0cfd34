/*
 * Drives the lobby's battle tab and the windows it opens: the dungeon list, the daily notice and
 * the clear rewards. Most state is written straight into the user's progress, then a refresh, a
 * restart or a newly opened window makes the screens take it up. Results are read from widgets,
 * from the screen as a player sees it, and from the user data. The waits let windows and battles
 * come and go before a check.
 */
#include "engine/core/Files.h"
#include "game/battle/Battle.h"
#include "game/battle/BattleManager.h"
#include "game/data/Tables.h"
#include "game/screens/battle/ui_battle_main.h"
#include "game/screens/lobby/UIBattleFieldTemplate.h"
#include "game/screens/lobby/UIMainBattleBreak.h"
#include "game/screens/lobby/ui_stage_reward_popup.h"
#include "game/services/CameraManager.h"
#include "game/services/InputManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/widgets/UpgradeButton3.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

class LobbyTest : public GameTest {
protected:
    static UIMainBattleBreak& Tab() { return *UIManager::Latest<ui_main>()->battle; }
    // Counts every battle the manager holds, so a leftover from an earlier tab visit would show up
    // as 2.
    static size_t BattleCount() { return BattleManager::Instance->battleList.size(); }
};

TEST_F(LobbyTest, OneBattleRunsBehindTheBattleTabOnly) {
    Tab().OnActive();
    game->Wait(1);
    EXPECT_EQ(BattleCount(), 1);
    game->Tap("code_btn_hero");
    game->Wait(0.5f);
    EXPECT_EQ(BattleCount(), 0);
    game->Tap("code_btn_battle");
    game->Wait(0.5f);
    EXPECT_EQ(BattleCount(), 1);
}

TEST_F(LobbyTest, TheBlurredDungeonListSwitchesTheBattleBehindItOff) {
    // Progress 6 is enough for the dungeon shortcut to be shown, which the tap below needs.
    User().gameProgress.towerProgress = 6;
    Tab().OnActive();
    game->Wait(1);
    // The reference stays on the one game camera, so later reads see its current mask. A mask of 0
    // draws no layer at all.
    const Camera& view = *CameraManager::Instance->gameCamera;
    EXPECT_NE(view.cullingMask, 0);
    game->Tap("code_btn_dungeon");
    game->Wait(1);
    ASSERT_TRUE(UIManager::Instance->GetLatestUI("ui_battle_field"));
    // The battle goes on behind the list, unseen.
    EXPECT_EQ(BattleCount(), 1);
    EXPECT_EQ(view.cullingMask, 0);
    game->Tap("ui_battle_field/code_btn_back");
    game->Wait(1);
    EXPECT_NE(view.cullingMask, 0);
}

// The order matters: shown once, held back the same day, shown again for a new text, and shown
// again for the same text a day later.
TEST_F(LobbyTest, NoticeShowsOnceADayAndAgainWhenItChanges) {
    const auto startShows = [&](const std::string& notice) {
        // The file must be in place before the restart that reads it. The notice is pasted into
        // the JSON as it is, so it must hold no quotes or backslashes.
        WriteFile(dataFolder / "remoteConfig.json", R"({"notice_popup": true, "notice": ")" + notice + R"("})");
        Restart();
        game->Wait(1);
        return ScreenReader::Shows(notice);
    };
    EXPECT_FALSE(startShows("Fresh fish")) << "A new player is spared";
    User().gameProgress.towerProgress = 1;
    // startShows restarts the game at once, so progress that is not saved here would be lost and
    // the player would count as new again.
    UserData::MyUserData->SaveUserData();

    EXPECT_TRUE(startShows("Fresh fish"));
    EXPECT_FALSE(startShows("Fresh fish"));
    EXPECT_TRUE(startShows("Warm milk"));
    game->SkipClock(24 * 60 * 60);
    EXPECT_TRUE(startShows("Warm milk"));
}

TEST_F(LobbyTest, ShortcutsOpenUpWithProgress) {
    // The pairs sit on both sides of the steps: one shortcut from 3, still one at 5, a second at 6
    // and the third at 7.
    for (const auto& [progress, expected] : {std::pair{2, 0}, {3, 1}, {5, 1}, {6, 2}, {7, 3}}) {
        User().gameProgress.towerProgress = progress;
        Tab().Refresh();
        int shown = 0;
        for (const Handle<Button>& button : {Tab().code_btn_stagereward, Tab().code_btn_dungeon, Tab().code_btn_patrol})
            shown += button->Owner().IsActive();
        EXPECT_EQ(shown, expected) << progress;
    }
    // Progress is still 7 from the loop above, so all three shortcuts are on while the dot is
    // tested one minute below its threshold and right on it.
    for (const int minutes : {29, 30}) {
        User().savedPatrolRewradMinute = minutes;
        Tab().Refresh();
        EXPECT_EQ(Tab().code_obj_red_dot_patrol->IsActive(), minutes == 30);
    }
}

TEST_F(LobbyTest, StartCostsEnergyAndOffersTheLastFloorAgain) {
    const RowList<StageData>& floors = DM::Instance->stageData.GetStages(StageType::tower);
    game->Wait(1);
    // Progress equal to the number of floors means that the whole tower is cleared and no next
    // floor exists.
    User().gameProgress.towerProgress = static_cast<int>(floors.size());
    // A start costs 5, so 4 is one short: the press brings a toast and takes nothing.
    User().energy = 4;
    game->Tap("code_upbtn_battle");
    EXPECT_TRUE(ScreenReader::IsOpen("ui_toast_message"));
    EXPECT_EQ(User().energy, 4);

    User().energy = 5;
    int presses = 0;
    // The callback takes the place of a single start. The first press runs it and leaves the
    // energy at 5; the second starts the battle and brings it to 0, with presses still at 1.
    Tab().SetOnClickBattleBtn([&] { ++presses; });
    game->Wait(2);
    game->Tap("code_upbtn_battle");
    EXPECT_EQ(User().energy, 5);
    game->Tap("code_upbtn_battle");
    game->WaitFor("ui_battle_main");
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(User().energy, 0);
    // Comparing addresses shows that the battle uses the table's own row for the last floor, not a
    // copy or an earlier row.
    EXPECT_EQ(&UIManager::Latest<ui_battle_main>()->battle->Stage(), floors.back());
}

TEST_F(LobbyTest, DungeonRowsFollowTheProgress) {
    User().gameProgress.fieldProgress = 3;
    const Handle<ui_battle_field> list = UIManager::Open<ui_battle_field>();
    std::string states;
    // Letters are gathered row by row, and within a row in the order C, S, G, L. The finished
    // string thus fixes which marks are on and in what sequence they come down the list.
    for (const auto& row : list->templateList)
        for (const auto& [mark, letter] : {std::pair{row->code_obj_clear, 'C'},
                                           {row->code_btn_sweep->Object(), 'S'},
                                           {row->code_btn_go->Object(), 'G'},
                                           {row->code_obj_not_clear_before, 'L'}})
            if (mark->IsActive())
                states += letter;
    EXPECT_EQ(states, "CCSGLL");
}

TEST_F(LobbyTest, DungeonListOpensWithItsPlayableRowsInView) {
    const int count = static_cast<int>(DM::Instance->stageData.GetStages(StageType::outField).size());
    // A control counts only if it is found and nothing lies over it, so a button covered by
    // another part of the screen fails the check.
    const auto tappable = [](const std::string& button) {
        const std::optional<ScreenReader::Control> found = ScreenReader::FindControl(button);
        return found && found->obstacle.empty();
    };
    // Both ends are included: at 0 there is nothing to sweep yet, and at count there is nothing
    // left to go to. In between, both buttons must be within reach without scrolling.
    for (int progress = 0; progress <= count; ++progress) {
        User().gameProgress.fieldProgress = progress;
        const Handle<ui_battle_field> list = UIManager::Open<ui_battle_field>();
        game->Wait(0.5f);
        EXPECT_EQ(tappable("code_btn_go"), progress < count) << progress;
        EXPECT_EQ(tappable("code_btn_sweep"), progress > 0) << progress;
        list->Close();
        game->Wait(0.5f);
    }
}

TEST_F(LobbyTest, ClearRewardIsClaimedOnlyOnceReachedAndEndsWithTheTable) {
    Packet_GameProgress& progress = User().gameProgress;
    const int last = static_cast<int>(DM::Instance->clearRewardConditionData.dataList.size()) - 1;
    // The index names the next reward to claim, so this leaves just the table's last one open.
    progress.towerClearRewardIndex = last;
    game->Wait(1);
    for (const int floors : {3, 32}) {
        progress.towerProgress = floors;
        const Handle<ui_base> popup = UIManager::Instance->OpenUI("ui_stage_reward_popup");
        game->Wait(0.5f);
        // The tap is aimed at a position on the screen. With 3 floors the last reward is not
        // reached and the index must stay; with 32 it moves to last + 1, one past the table.
        game->TapAt(ScreenReader::FindControl("code_upbtn_get_reward").value().centre);
        EXPECT_EQ(progress.towerClearRewardIndex, floors == 3 ? last : last + 1);
        // After the successful claim the popup stays open, because the checks below read its state
        // once no rewards are left.
        if (floors == 3)
            popup->Close();
    }
    game->Wait(0.5f);
    EXPECT_GT(User().gem, 0);
    // The reward window lies on top and is closed first, which uncovers the popup beneath it.
    UIManager::Instance->GetLatestUI()->Close();
    game->Wait(0.5f);
    EXPECT_TRUE(ScreenReader::Shows("All claimed"));
    const UpgradeButton3& claim = *UIManager::Latest<ui_stage_reward_popup>()->code_upbtn_get_reward;
    EXPECT_FALSE(claim.button->interactable);
    EXPECT_TRUE(claim.code_obj_not_enough->IsActive());
}

TEST_F(LobbyTest, ClearRewardOffersATapOutsideOnlyWhereOneWouldClose) {
    User().gameProgress.towerProgress = 3;
    const Handle<ui_stage_reward_popup> popup = UIManager::Open<ui_stage_reward_popup>();
    // The wait comes before the look, so the hint has time to follow a change of lock or of
    // windows.
    const auto offered = [&] {
        game->Wait(0.5f);
        return ScreenReader::Shows("Tap outside to close");
    };
    EXPECT_TRUE(offered());
    // As a guide that points at the button holds every other touch.
    InputManager::InputLock(InputLockType::ExceptUI, popup->code_upbtn_get_reward->Object());
    EXPECT_FALSE(offered());
    InputManager::InputLock(InputLockType::None);
    EXPECT_TRUE(offered());
    game->Tap("code_upbtn_get_reward");
    ASSERT_TRUE(ScreenReader::IsOpen("ui_confirm_reward"));
    // The reward window now lies over the popup, so the hint must be gone although the popup is
    // still open beneath.
    EXPECT_FALSE(offered());
}

} // namespace
} // namespace velmora
