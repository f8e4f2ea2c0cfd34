/*
 * Runs the lobby's battle tab. OnActive redraws the tab and asks for a background battle if there
 * is none, and OnInActive unloads it. The start button, the floor texts and the admin results all
 * take their stage from CurrentFloor, so they agree on which floor is next. The side buttons and
 * their red dots follow from the saved progress.
 */
#include "game/screens/lobby/UIMainBattleBreak.h"

#include "game/battle/Battle.h"
#include "game/battle/BattleManager.h"
#include "game/data/DM.h"
#include "game/data/Locale.h"
#include "game/data/StageTables.h"
#include "game/record/UserData.h"
#include "game/screens/battle/ui_match_result.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIUtility.h"
#include "game/ui/widgets/UpgradeButton3.h"
#include "game/utility/Actions.h"

namespace velmora {
namespace {

const GeneratedReward kFloorCost{.resourceType = ResourceType::energy, .i = 5};
// These three are compared with towerProgress, which is the index of the next floor and so also
// the number of floors cleared. StartLobbyTutorial in ui_main.cpp uses the same 3, 6 and 7 for the
// matching tutorials, so change them together.
constexpr int kFloorsForClearRewards = 3;
constexpr int kFloorsForDungeons = 6;
constexpr int kFloorsForPatrol = 7;
constexpr int kPatrolMinutesWorthADot = 30;

/// A player who has cleared the tower is offered its last floor again.
const StageData& CurrentFloor() {
    const RowList<StageData>& floors = DM::Instance->stageData.GetStages(StageType::tower);
    const size_t progress = UserData::MyUserData->user.gameProgress.towerProgress;
    // With 100 floors and progress 100, this gives index 99. The table must hold at least one
    // floor, or the subtraction wraps round. The result refers to the table's own row, so its
    // address can be handed on to a battle.
    return *floors.at(std::min(progress, floors.size() - 1));
}

} // namespace

UIMainBattleBreak::UIMainBattleBreak(ObjectHandle object, Handle<ui_main> window) : UIPanel(object, window) {
    code_obj_admin->SetActive(false);
}

void UIMainBattleBreak::OnActive() {
    Refresh();
    // ui_main::Show runs OnActive again for the tab that is already current, so without this check
    // a second battle could be asked for while one is loading or running.
    if (BattleManager::Instance->lobbyBattle || isMakingBattle_)
        return;
    const StageData* field = DM::Instance->stageData.GetStages(StageType::lobby).at(0);
    // Set before the request, so that it ends up false even if the callback runs at once.
    isMakingBattle_ = true;
    BattleManager::Instance->MakeBattleWithScene(UserData::MyUserData->user.GetTeamUnits(), field,
                                                 [tab = Handle<UIMainBattleBreak>(this)](const auto& battle) {
                                                     // The battle is recorded whether or not the tab
                                                     // still exists; the handle is tested just for the
                                                     // flag.
                                                     BattleManager::Instance->lobbyBattle = battle;
                                                     if (tab)
                                                         tab->isMakingBattle_ = false;
                                                 });
}

void UIMainBattleBreak::OnInActive() {
    BattleManager::Instance->UnloadLobbyBattle(false);
}

void UIMainBattleBreak::Refresh() {
    RefreshStartButton();

    const StageData& floor = CurrentFloor();
    // The index of the last wave serves as the count, so each floor needs an entry with at least
    // one wave.
    const int waveCount = DM::Instance->stageWaveData.waveDict.at(floor.strId).back()->waveIndex;
    code_text_stagename->text = VLUtility::GetStageName(floor);
    code_text_wave->text =
        Locale::Get("ui.main.wave", UserData::MyUserData->user.gameProgress.towerWaveProgress, waveCount);
    code_obj_boss_icon->SetActive(floor.showBossIcon);

    RefreshSideButtons();
}

void UIMainBattleBreak::RefreshStartButton() const {
    UpgradeButton3& button = *code_upbtn_battle;
    button.additionalCondition = true;
    button.ShowResourceGroup(true);
    // Refresh runs many times on the same button, so the old cost is dropped before it is added
    // again.
    button.ClearRequirements();
    button.SetText(Locale::Get("ui.main.battle.start"));
    button.AddRequireResource(kFloorCost);
    // A press has to arrive even when energy is short, because OnClick_code_upbtn_battle answers
    // it with a toast.
    button.isCanInteractAlways = true;
    button.Refresh();
}

void UIMainBattleBreak::RefreshSideButtons() const {
    const Packet_User& user = UserData::MyUserData->user;
    const Packet_GameProgress& progress = user.gameProgress;
    code_btn_stagereward->Owner().SetActive(progress.towerProgress >= kFloorsForClearRewards);
    code_btn_dungeon->Owner().SetActive(progress.towerProgress >= kFloorsForDungeons);
    code_btn_patrol->Owner().SetActive(progress.towerProgress >= kFloorsForPatrol);

    const ClearRewardConditionData* milestone =
        DM::Instance->clearRewardConditionData.GetClearRewardConditionData(progress.towerClearRewardIndex);
    // No milestone for the current index means no dot.
    code_obj_red_dot_stagereward->SetActive(milestone && milestone->IsCanGetClearReward(progress));
    code_obj_red_dot_patrol->SetActive(user.savedPatrolRewradMinute >= kPatrolMinutesWorthADot);
}

void UIMainBattleBreak::OnClick_code_upbtn_battle() {
    // A replacement action goes first and skips both the energy cost and the battle. Otherwise the
    // energy is paid before the battle starts, and a failed payment leads to the toast.
    if (onClick)
        RunOnce(onClick);
    else if (UserData::MyUserData->UseResource({kFloorCost}))
        BattleManager::Instance->StartBattle(&CurrentFloor(), UserData::MyUserData->user.GetTeamUnits());
    else
        UIManager::Instance->OpenToastPopup(Locale::Get("ui.main.notenough_stamina"), 1);
}

void UIMainBattleBreak::OnClick_code_btn_stagereward() {
    UIManager::Instance->OpenUI("ui_stage_reward_popup");
}

void UIMainBattleBreak::OnClick_code_btn_dungeon() {
    UIManager::Instance->OpenUI("ui_battle_field");
}

void UIMainBattleBreak::OnClick_code_btn_patrol() {
    UIManager::Instance->OpenUI("ui_patrol_popup");
}

void UIMainBattleBreak::OnClick_code_btn_admin_victory() {
    ShowResultWithoutFight(true);
}

void UIMainBattleBreak::OnClick_code_btn_admin_defeat() {
    ShowResultWithoutFight(false);
}

void UIMainBattleBreak::OnClick_code_btn_admin_previous() {
    // A reference into the record, so the assignment changes the player's progress itself. It
    // stops at 0, and is saved before the popup opens.
    int& progress = UserData::MyUserData->user.gameProgress.towerProgress;
    progress = std::max(progress - 1, 0);
    UserData::MyUserData->SaveUserData();
    UIManager::Instance->OpenConfirmPopup_Ok("", "완료");
    Refresh();
}

void UIMainBattleBreak::ShowResultWithoutFight(bool isWin) {
    // No fight takes place: the battle carries just the stage, which the result window is given
    // along with the outcome.
    const auto battle = std::make_shared<Battle>();
    battle->battleInfo.stageData = &CurrentFloor();
    UIManager::Open<ui_match_result>()->SetMatchResult(isWin, *battle, {});
    Refresh();
}

} // namespace velmora
