/*
 * Exercises three screens reached from the lobby: the patrol popup, the tower map and the practice
 * battle in the shop. The patrol is checked by skipping the clock and comparing gold, the map by
 * measuring where its parts fall on the screen. The map test repeats its checks for two screen
 * sizes and several stages of progress, restarting the game when the size changes.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/screens/lobby/ui_main.h"
#include "game/screens/lobby/ui_patrol_popup.h"
#include "game/screens/lobby/ui_win_tower_main.h"
#include "game/ui/UIManager.h"
#include "game/ui/widgets/UpgradeButton3.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

using SideScreensTest = GameTest;

TEST_F(SideScreensTest, ThePatrolPaysExactlyWhatItGatheredAndOnlyThen) {
    User().energy = 9;
    const auto popup = UIManager::Open<ui_patrol_popup>();
    // Nothing has been gathered yet, and 9 energy is too little for the immediate patrol, so both
    // buttons must be dead.
    EXPECT_FALSE(popup->code_upbtn_get_reward->button->interactable);
    EXPECT_FALSE(popup->code_upbtn_patrol_immediately->button->interactable);

    game->SkipClock(3600);
    game->Wait(1);
    // This is a copy taken before the claim, so the expected sum holds whatever the claim does to
    // the reward list.
    const GeneratedReward gathered = User().patrolReward.rewardItems.at(0);
    ASSERT_EQ(gathered.resourceType, ResourceType::gold);
    const double gold = User().gold;
    game->Tap("code_upbtn_get_reward");
    game->Wait(3);
    EXPECT_EQ(User().gold, gold + gathered.d);
}

TEST_F(SideScreensTest, TheTowerMapOpensOnThePlayersFloor) {
    // Every floor label that shows at all shows whole, inside the view: none lies across its edge, under the title
    // above it or the back button below it.
    const auto cutLabels = [](const ui_win_tower_main& map) {
        const Area view = Rectangle::On(*map.code_obj_scrollview_base)->ScreenArea();
        const auto buttons = map.code_obj_scrollview_base->GetComponentsInChildren<Button>();
        return std::ranges::count_if(buttons, [&view](const Handle<Button>& floor) {
            const Area label = Rectangle::On(floor->Owner())->ScreenArea();
            return floor->Owner().name == "code_btn_stage" && floor->Owner().IsActiveInHierarchy() &&
                   !view.Overlap(label).IsEmpty() && view.Overlap(label) != label;
        });
    };
    for (const Vec2i& screen : {Vec2i(540, 960), Vec2i(1080, 2340)}) {
        SCOPED_TRACE(screen.y);
        // exchange stores the new size and returns the old one, so the restart happens just when
        // the size really differs.
        if (std::exchange(options.size, screen) != screen)
            Restart();
        // The number of floors shown grows in fours and stops at 32: progress 6 shows 12, while 30
        // and 31 both show 32.
        for (const auto& [progress, shownFloors] : {std::pair(0, 8), {3, 8}, {6, 12}, {13, 20}, {30, 32}, {31, 32}}) {
            SCOPED_TRACE(progress);
            User().gameProgress.towerProgress = progress;
            EXPECT_EQ(ui_win_tower_main::MaxShowStage(), shownFloors);
            const auto map = UIManager::Open<ui_win_tower_main>();
            game->Wait(0.5f);
            // The pointer must lie in the middle half of the screen, between a quarter and three
            // quarters of its height.
            EXPECT_NEAR(Scenes::FindObject("code_obj_current_pointer")->Position().y / screen.y, 0.5f, 0.25f);
            EXPECT_EQ(cutLabels(*map), 0);

            // Recycled rows bring nobody along from the floors they showed before.
            const auto view = map->code_obj_scrollview_base->GetComponent<ScrollView>();
            const Vec2 start = view->NormalizedPosition();
            const size_t models = view->Owner().GetComponentsInChildren<Renderer>().size();
            // The view visits both ends and returns to where it began. The same rows are then in
            // sight, so the model count must match the first one; leftovers in reused rows would
            // raise it.
            for (const Vec2& position : {Vec2(0, 1), Vec2(0, 0), start}) {
                view->SetNormalizedPosition(position);
                game->RunFrames(2);
            }
            EXPECT_EQ(view->Owner().GetComponentsInChildren<Renderer>().size(), models);
            game->Tap("ui_win_tower_main/code_btn_close");
        }
    }
}

TEST_F(SideScreensTest, TheHiddenShopStartsAPracticeBattle) {
    // The tab is selected from code, without relying on a button that leads to it.
    UIManager::Latest<ui_main>()->tabs.SelectTab("shop");
    game->Tap("code_btn_practice_stage");
    game->WaitFor("ui_battle_main", 5);
}

} // namespace
} // namespace velmora
