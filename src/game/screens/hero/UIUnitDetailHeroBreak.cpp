/*
 * Draws a hero's stats together with either a level-up button or a team button, and performs the
 * level-up. The level-up button is shown only for team members; for others the second button leads
 * to the team editor. After a level-up the parent window celebrates and is handed its hero again,
 * so that the new values are shown.
 */
#include "game/screens/hero/UIUnitDetailHeroBreak.h"

#include "game/battle/unit/UnitStatus.h"
#include "game/data/DM.h"
#include "game/data/GrowthTables.h"
#include "game/data/Locale.h"
#include "game/data/StageTables.h"
#include "game/data/UnitTables.h"
#include "game/record/UserData.h"
#include "game/screens/hero/ui_change_slot.h"
#include "game/services/Numbers.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIUtility.h"
#include "game/ui/widgets/UpgradeButton3.h"

namespace velmora {
namespace {

constexpr int kFloorThatUnlocksLevels = 3;
constexpr int kLargestLevelLead = 10;

// With an empty team the result is 999, which puts the limit in IsTooFarAhead at 1009.
int LowestTeamLevel() {
    int lowest = 999;
    for (const PacketUnitPtr& member : UserData::MyUserData->user.GetTeamUnits())
        lowest = std::min(lowest, member->level);
    return lowest;
}

} // namespace

void UIUnitDetailHeroBreak::Refresh() {
    RefreshStatInfo();
    RefreshEquipInfo();
}

void UIUnitDetailHeroBreak::RefreshStatInfo() const {
    const UnitStatus status(ShownHero());
    WriteStats({code_text_hp, code_text_atk, code_text_arm, code_text_mr}, MainStats(status));
    code_text_battle_power->text = Numbers::FormatOnlyComma(RoundToInt(status.GetBattlePower()));

    const bool isMagic = Require(ShownHero().Data()).isMagicAtk;
    ShowClassAndAttack(*code_img_unit_class, *code_img_atk);
    code_img_magic->Owner().SetActive(isMagic);
    code_img_strength->Owner().SetActive(!isMagic);
    RefreshLevelUpButton();
}

void UIUnitDetailHeroBreak::RefreshLevelUpButton() const {
    const Packet_User& user = UserData::MyUserData->user;
    // Floors count from 1 and the list from 0, so floor 3 is at index 2. The lock goes away once
    // towerProgress reaches 3.
    const StageData& unlocking = *DM::Instance->stageData.GetStages(StageType::tower).at(kFloorThatUnlocksLevels - 1);
    code_text_levelUpLock->text = Locale::Get("ui.unlock.clear", VLUtility::GetStageName(unlocking));
    code_obj_levelUpLock->SetActive(user.gameProgress.towerProgress < kFloorThatUnlocksLevels);

    const bool inTeam = user.IsInTeam(ShownHero().strId);
    code_btn_change_slot->Owner().SetActive(!inTeam);
    code_upbtn_level_up->Owner().SetActive(inTeam);
    if (!inTeam)
        return;
    code_upbtn_level_up->ClearRequirements();
    for (const GeneratedReward& cost : NextLevelCost())
        code_upbtn_level_up->AddRequireResource(cost);
    code_upbtn_level_up->Refresh();
}

RewardList UIUnitDetailHeroBreak::NextLevelCost() const {
    const UnitLvUpDataContainer& costs = DM::Instance->unitLvUpData;
    const int level = ShownHero().level + 1;
    return {{.resourceType = ResourceType::heroExp, .d = costs.GetRequiredExp(level)},
            {.resourceType = ResourceType::gold, .d = costs.GetRequiredGold(level)}};
}

bool UIUnitDetailHeroBreak::IsTooFarAhead() const {
    // The level after the purchase is tested. With the lowest member at 5, a hero at 14 may reach
    // 15, but one at 15 may not go to 16.
    return ShownHero().level + 1 > LowestTeamLevel() + kLargestLevelLead;
}

// IsActiveInHierarchy makes this false when the hero is not in the team, and also while a parent
// of the button is hidden.
bool UIUnitDetailHeroBreak::CanLevelUp() const {
    return code_upbtn_level_up->Owner().IsActiveInHierarchy() && code_upbtn_level_up->isButtonInteractable &&
           !code_obj_levelUpLock->IsActive() && !IsTooFarAhead();
}

void UIUnitDetailHeroBreak::OnClick_code_upbtn_level_up() {
    if (IsTooFarAhead()) {
        UIManager::Instance->OpenConfirmPopup_Ok("", Locale::Get("ui.unitLevelUp.cappedByOtherUnits"));
        return;
    }
    // The price is worked out before the level changes, since NextLevelCost reads the hero's
    // current level.
    UserData::MyUserData->OnUnitLevelUp(ShownHero().strId, 1, NextLevelCost());
    parent->CelebrateGrowth();
    parent->ChangeUnitData(parent->userUnitData);
}

void UIUnitDetailHeroBreak::OnClick_code_btn_change_slot() {
    parent->Close();
    const Handle<ui_change_slot> editor = UIManager::Open<ui_change_slot>();
    // Matches by pointer, so the editor must hold the same packet object. If it does not, the
    // editor just opens with no hero picked.
    const auto icon = std::ranges::find(editor->unslotUnitIconList, parent->userUnitData, &IconShowInfo::packetUnit);
    if (icon != editor->unslotUnitIconList.end())
        editor->OnClickUnit((*icon)->icon);
}

} // namespace velmora
