/*
 * Fills a dropdown with the stage ids and remembers the chosen one until OK starts its battle. The
 * two skill buttons act at once instead: each flips a flag in the shared battle configuration and
 * redraws both labels.
 */
#include "game/screens/developer/ui_admin_stage_select.h"

#include "engine/scene/Templates.h"
#include "game/battle/BattleManager.h"
#include "game/data/BattleConfigData.h"
#include "game/data/DM.h"
#include "game/data/StageTables.h"
#include "game/record/UserData.h"
#include "game/screens/developer/ui_popup_admin.h"
#include "game/ui/UIManager.h"

namespace velmora {

ENGINE_COMPONENT(ui_admin_stage_select);

void ui_admin_stage_select::Init(const UIWindowInfo&) {
    dropdownStage = code_obj_dropdown_stage->GetComponent<DropDown>();
    dropdownStage->onValueChanged.Add([this](int index) { OnDropdownStageChanged(index); });
    dropdownStage->options.clear();
    // The dropdown reports only an index, which OnDropdownStageChanged looks up in these same
    // options.
    for (const StageData& stage : DM::Instance->stageData.dataList)
        dropdownStage->options.push_back(stage.strId);
    // Choosing the first stage here gives OK an id even if the dropdown is never touched. The
    // options must be filled by now.
    OnDropdownStageChanged(0);
    ShowFlags();
}

void ui_admin_stage_select::OnDropdownStageChanged(int index) {
    stageName = dropdownStage->options.at(index);
}

void ui_admin_stage_select::ShowFlags() const {
    const BattleConfigData& config = BattleConfigData::Instance();
    code_text_stopSkill->text = config.isStopSkillWhenMove ? "스킬 중지 : ON" : "스킬 중지 : OFF";
    code_text_moveSkill->text = config.isMoveableWhenUseSkill ? "이동 스킬 : ON" : "이동 스킬 : OFF";
}

void ui_admin_stage_select::OnClick_code_btn_ok() {
    Close();
    // The admin panel may not be open, hence the check; both windows are closed before the battle
    // starts.
    if (const auto panel = UIManager::Latest<ui_popup_admin>())
        panel->Close();
    BattleManager::Instance->StartBattle(DM::Instance->stageData[stageName], UserData::MyUserData->user.GetTeamUnits());
}

void ui_admin_stage_select::OnClick_code_btn_stopSkill() {
    BattleConfigData::Instance().isStopSkillWhenMove ^= true;
    ShowFlags();
}

void ui_admin_stage_select::OnClick_code_btn_moveSkill() {
    BattleConfigData::Instance().isMoveableWhenUseSkill ^= true;
    ShowFlags();
}

void ui_admin_stage_select::OnClick_code_btn_cancel() {
    Close();
}
void ui_admin_stage_select::OnClick_code_btn_close() {
    Close();
}

} // namespace velmora
