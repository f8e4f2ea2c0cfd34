#include "game/screens/lobby/ui_stage_reward_popup.h"
#include "game/ui/dialogs/ui_item_desc_balloon.h"
#include "soak/Soak.h"
#include "support/game/GameTest.h"
#include "support/game/ResultWithRewards.h"

namespace velmora {
namespace {

using ReturnToLobbyTest = GameTest;

// The balloon covers the whole screen, the result's buttons too, and only a tap on it closes it.
TEST_F(ReturnToLobbyTest, LeavesAResultBehindTheBalloonOfOneOfItsRewards) {
    const Handle<ui_match_result> result = OpenResultWithRewards(2);
    game->Wait(3 * ui_match_result::showInterval);
    game->Tap("code_btn_icon");
    ASSERT_TRUE(UIManager::Latest<ui_item_desc_balloon>());

    ReturnToLobby(*game);
    EXPECT_FALSE(result);
    EXPECT_TRUE(IsAtLobby());
}

// The popup's panel covers the middle of its backdrop and its one button is greyed until the floor is reached: only a
// tap beside the panel closes it.
TEST_F(ReturnToLobbyTest, ClosesAPopupByItsBackdropBesideThePanelThatCoversItsMiddle) {
    const Handle<ui_stage_reward_popup> popup = UIManager::Open<ui_stage_reward_popup>();
    game->Wait(0.5f);
    ASSERT_FALSE(ScreenReader::FindControl("ui_stage_reward_popup").value().obstacle.empty());

    ReturnToLobby(*game);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(IsAtLobby());
}

} // namespace
} // namespace velmora
