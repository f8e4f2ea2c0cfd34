#include "engine/ui/Rectangle.h"
#include "engine/ui/ScrollView.h"
#include "game/screens/battle/ui_match_result.h"
#include "game/ui/UIManager.h"
#include "game/ui/widgets/RewardIcons.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

using ResultTest = GameTest;

TEST_F(ResultTest, ALongRewardListStepsDownARowOfFourAtATime) {
    const Handle<ui_match_result> result = UIManager::Open<ui_match_result>();
    result->icons = VLUtility::ShowRewardIcons(RewardList(13, {.resourceType = ResourceType::gold, .d = 5}),
                                               result->code_icon_reward);
    std::vector<float> steps{0};
    game->frameEnded.Add([&] {
        if (const float y = result->code_scrollview_reward->content->AnchoredPosition().y; y != steps.back())
            steps.push_back(y);
    });
    // Eight fill the view; the ninth and the thirteenth each begin a row.
    game->Wait(13 * ui_match_result::showInterval + 1);
    EXPECT_THAT(steps, testing::ElementsAre(0, 280, 560));
}

} // namespace
} // namespace velmora
