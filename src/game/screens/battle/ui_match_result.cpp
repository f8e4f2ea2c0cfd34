/*
 * Settles a finished battle and then shows what it brought. SetMatchResult does the bookkeeping in
 * one go: it announces the outcome, works out the reward, records the progress, adds the reward to
 * the player and gets the icons. From then on OnUpdate only switches the icons on through
 * CountOff, with showTimer_ and iconShowIndex_ as its state. The caller's callback waits until the
 * window is closed.
 */
#include "game/screens/battle/ui_match_result.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Templates.h"
#include "engine/ui/ScrollView.h"
#include "game/battle/Battle.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/StageTables.h"
#include "game/record/UserData.h"
#include "game/screens/battle/BattleReward.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SoundManager.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/widgets/RewardIcons.h"
#include "game/ui/widgets/icon_base.h"
#include "game/utility/Actions.h"

namespace velmora {
namespace {

// As the window's reward grid has them: two rows of four in view, 280 units from one row to the next.
constexpr int kRewardsInRow = 4;
constexpr int kRewardsInView = 2 * kRewardsInRow;
constexpr float kRewardRowPitch = 280;

} // namespace

ENGINE_COMPONENT(ui_match_result);

void ui_match_result::Init(const UIWindowInfo&) {
    code_text_no_reward->Owner().SetActive(false);
    // A battle that was given up is still paused.
    VelmoraManager::Instance->SetTimeScale(1);
}

void ui_match_result::SetMatchResult(bool isWin, const Battle& battle, Action onClose) {
    onClose_ = std::move(onClose);
    Announce(isWin, battle.Stage());

    const Packet_Reward reward = BattleReward(battle, isWin);
    UserData& player = *UserData::MyUserData;
    // A battle without a unit manager reports wave 0.
    player.user.gameProgress.OnStageEnd(isWin, battle.Stage(), battle.unitManager ? battle.unitManager->waveCount : 0);
    player.AddReward(reward);

    icons = VLUtility::ShowRewardIcons(reward.rewardItems, code_icon_reward);
    code_text_no_reward->Owner().SetActive(reward.rewardItems.empty());
}

void ui_match_result::Announce(bool isWin, const StageData& stage) const {
    // One suffix serves both the analytics event and the animation name, so changing it changes
    // both.
    const std::string outcome = isWin ? "_victory" : "_defeat";
    AnalyticsManager::LogEvent(stage.strId + outcome);
    SoundManager::Instance->PlaySound(isWin ? "battle_win" : "battle_defeat");
    code_obj_match_result_ani->GetComponent<Animator>()->CrossFade("match_result" + outcome, 0);
}

void ui_match_result::OnUpdate() {
    if (iconShowIndex_ >= std::ssize(icons))
        return;
    showTimer_ += VelmoraManager::Instance->deltaTime;
    if (showTimer_ >= showInterval) {
        // Set to zero rather than reduced by the interval, so a long frame still shows one icon,
        // not several.
        showTimer_ = 0;
        CountOff(iconShowIndex_++);
    }
}

void ui_match_result::CountOff(int index) const {
    icons[index]->Owner().SetActive(true);
    SoundManager::Instance->PlaySound("reward_pop_up_count");
    // A list that is longer than its view follows the count down a row at a time, the row being counted lowest.
    if (std::ssize(icons) > kRewardsInView && index >= kRewardsInView) {
        // Ends any scrolling still under way, which would carry the list off the position set
        // next.
        code_scrollview_reward->StopMovement();
        // Integer division picks the row: index 8 gives 8 / 4 + 1 - 2 = 1 row, or 280 units, and
        // so do 9 to 11; index 12 gives 560.
        code_scrollview_reward->content->SetAnchoredPosition(
            {0, static_cast<float>(index / kRewardsInRow + 1 - kRewardsInView / kRewardsInRow) * kRewardRowPitch});
    }
}

void ui_match_result::OnClosed() {
    ui_base::OnClosed();
    RunOnce(onClose_);
    UIManager::Instance->RefreshUIResourceInfo();
}

void ui_match_result::OnClick_code_btn_close() {
    Close();
}

} // namespace velmora
