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

} // namespace
} // namespace velmora
