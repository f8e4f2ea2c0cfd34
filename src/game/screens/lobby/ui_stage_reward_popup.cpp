/*
 * Shows the tower milestone that towerClearRewardIndex points to, and pays it out. Refresh chooses
 * between the milestone view and the view for a finished list. A claim moves the index on by one,
 * saves and refreshes, so the popup stays open and turns to the next milestone. No milestone is
 * remembered between calls: display and click each look it up from the index.
 */
#include "game/screens/lobby/ui_stage_reward_popup.h"

#include "engine/scene/Templates.h"
#include "game/data/DM.h"
#include "game/data/Locale.h"
#include "game/data/RewardTables.h"
#include "game/data/StageTables.h"
#include "game/record/UserData.h"
#include "game/services/InputManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIUtility.h"
#include "game/ui/widgets/RewardIcons.h"
#include "game/ui/widgets/UpgradeButton3.h"
#include "game/ui/widgets/icon_base.h"

namespace velmora {
namespace {

// Null means that no milestone is left at the index, which the callers treat as everything
// claimed.
const ClearRewardConditionData* NextMilestone() {
    return DM::Instance->clearRewardConditionData.GetClearRewardConditionData(
        UserData::MyUserData->user.gameProgress.towerClearRewardIndex);
}

} // namespace

ENGINE_COMPONENT(ui_stage_reward_popup);

// Checked every frame, because a window or an input lock can come and go while the popup is open.
void ui_stage_reward_popup::OnUpdate() {
    // A touch outside closes the popup only when it reaches it: not through a guide's lock, nor under a window above.
    const bool closes = UIManager::Instance->GetLatestUI() == this &&
                        InputManager::currentInputLock.inputLockType == InputLockType::None;
    code_text_tap_to_close->Owner().SetActive(closes);
}

void ui_stage_reward_popup::Refresh() {
    if (const ClearRewardConditionData* milestone = NextMilestone())
        ShowMilestone(*milestone);
    else
        ShowAllClaimed();
}

void ui_stage_reward_popup::ShowMilestone(const ClearRewardConditionData& milestone) {
    code_text_stageno->text = VLUtility::GetStageName(Require(DM::Instance->stageData[milestone.stageStrId]));
    // waveNo is text. "12" parses and gives the wave text with 12; text that is no number selects
    // the "waveClear" text, and the 0 passed with it is only a filler.
    const std::optional<int> wave = TryParse<int>(milestone.waveNo);
    code_text_waveno->text = Locale::Get(wave ? "ui.stageReward.waveno" : "ui.stageReward.waveClear", wave.value_or(0));

    // Refresh runs again after a claim, so the previous milestone's icons are destroyed before
    // their handles are overwritten.
    for (const Handle<icon_base>& icon : clearRewardIcon)
        Destroy(icon->Object());
    clearRewardIcon = VLUtility::ShowRewardIcons(DM::Instance->rewardData.GetRewardList(milestone.rewardId),
                                                 code_icon_resource_template);

    const bool isReached = milestone.IsCanGetClearReward(UserData::MyUserData->user.gameProgress);
    SetButton(isReached, isReached ? "ui.unitDetail.none.get" : "ui.stageReward.notReady");
}

// ShowMilestone does not switch these objects back on. That holds because the index only moves
// forward here, so no milestone follows this view.
void ui_stage_reward_popup::ShowAllClaimed() const {
    code_text_stageno->text = Locale::Get("ui.stageReward.allClear");
    code_text_waveno->Owner().SetActive(false);
    code_icon_resource_template->Owner().SetActive(false);
    code_text_clearinfo->Owner().SetActive(false);
    SetButton(false, "ui.stageReward.allClear.btn");
}

void ui_stage_reward_popup::SetButton(bool isClaimable, std::string_view textKey) const {
    code_upbtn_get_reward->additionalCondition = isClaimable;
    code_upbtn_get_reward->SetText(Locale::Get(textKey));
    // Comes last, so that the button is refreshed with the new condition and text in place.
    code_upbtn_get_reward->Refresh();
}

void ui_stage_reward_popup::OnClick_code_upbtn_get_reward() {
    const ClearRewardConditionData* milestone = NextMilestone();
    if (!milestone)
        return;
    UserData& player = *UserData::MyUserData;
    player.GiveRewardWithUI(DM::Instance->rewardData.GetRewardPacket(milestone->rewardId));
    // Advanced before the save, so that the stored record already points past the milestone just
    // paid and the closing Refresh shows the next one.
    ++player.user.gameProgress.towerClearRewardIndex;
    player.SaveUserData();
    Refresh();
}

} // namespace velmora
