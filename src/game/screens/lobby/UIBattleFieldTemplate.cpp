/*
 * Shows one dungeon by comparing its index with the player's fieldProgress, and handles its two
 * buttons. The constructor fills in what stays the same, while Refresh sets what depends on the
 * player's record. Both buttons take their stage from Stage(), by the same index.
 */
#include "game/screens/lobby/UIBattleFieldTemplate.h"

#include "game/battle/BattleManager.h"
#include "game/data/DM.h"
#include "game/data/Locale.h"
#include "game/data/RewardTables.h"
#include "game/data/StageTables.h"
#include "game/record/UserData.h"
#include "game/services/ResourceManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIUtility.h"
#include "game/ui/widgets/RewardIcons.h"

namespace velmora {
namespace {

const GeneratedReward kSweepCost{.resourceType = ResourceType::invenItem, .s = "ticket_sweep_field", .i = 1};

} // namespace

UIBattleFieldTemplate::UIBattleFieldTemplate(ObjectHandle object, Handle<ui_battle_field> window, int index)
    : UIPanel(object, window), fieldIndex(index) {
    code_img_banner->sprite = ResourceManager::GetSpriteFromResourceFolder(Format("Banner/dungeon_{0}", index + 1));
    code_text_stage_number->text = VLUtility::GetStageName(Stage());
    icons = VLUtility::ShowRewardIcons(DM::Instance->rewardData.GetRewardList(Stage().strId), code_icon_reward_item);
    Refresh();
}

// Progress is the index of the next dungeon to enter. At 3, dungeons 0 and 1 are marked clear, 2
// can be swept, 3 can be entered, and those from 4 on are locked. The four conditions exclude one
// another.
void UIBattleFieldTemplate::Refresh() const {
    const Packet_User& user = UserData::MyUserData->user;
    const int next = user.gameProgress.fieldProgress;
    code_obj_clear->SetActive(fieldIndex < next - 1);
    code_btn_sweep->Owner().SetActive(fieldIndex == next - 1);
    code_btn_go->Owner().SetActive(fieldIndex == next);
    code_obj_not_clear_before->SetActive(fieldIndex > next);
    code_text_remain_ticket->text = Format("{0} / 2", user.GetInvenItemCount(kSweepCost.s));
}

const StageData& UIBattleFieldTemplate::Stage() const {
    return *DM::Instance->stageData.GetStages(StageType::outField).at(fieldIndex);
}

void UIBattleFieldTemplate::OnClick_code_btn_go() {
    BattleManager::Instance->StartBattle(&Stage(), UserData::MyUserData->user.GetTeamUnits());
}

void UIBattleFieldTemplate::OnClick_code_btn_sweep() {
    // The ticket is paid before the rewards are given, so a failed payment ends here with a toast
    // and no reward.
    if (!UserData::MyUserData->UseResource({kSweepCost})) {
        UIManager::Instance->OpenToastPopup(Locale::Get("ui.main.notenough_sweep_ticket"), 1);
        return;
    }
    // The ticket count has changed by now, so the entry is redrawn afterwards.
    UserData::MyUserData->GiveRewardWithUI(DM::Instance->rewardData.GetRewardPacket(Stage().strId));
    Refresh();
}

} // namespace velmora
