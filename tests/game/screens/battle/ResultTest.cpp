#include "engine/ui/Rectangle.h"
#include "engine/ui/ScrollView.h"
#include "support/game/GameTest.h"
#include "support/game/ResultWithRewards.h"

namespace velmora {
namespace {

using ResultTest = GameTest;

TEST_F(ResultTest, ALongRewardListStepsDownARowOfFourAtATime) {
    const Handle<ui_match_result> result = OpenResultWithRewards(13);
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
