/*
 * Lists the tutorials in one dropdown and derives from the chosen one the single progress state
 * that can be written. OK stores that state in the user's game progress, saves, and offers a popup
 * that quits the game.
 */
#include "game/screens/developer/ui_admin_tutorial_select.h"

#include "engine/platform/System.h"
#include "engine/scene/Templates.h"
#include "game/data/DM.h"
#include "game/data/TutorialTables.h"
#include "game/record/UserData.h"
#include "game/ui/UIManager.h"

namespace velmora {

ENGINE_COMPONENT(ui_admin_tutorial_select);

void ui_admin_tutorial_select::InitDropdown() {
    dropdownTutorial = code_obj_select_tutorial->GetComponent<DropDown>();
    dropdownTutorialProgress = code_obj_tutorial_state->GetComponent<DropDown>();
    dropdownTutorial->options.clear();
    for (const TutorialData& tutorial : DM::Instance->tutorialData.dataList)
        dropdownTutorial->options.push_back(tutorial.strId);
    dropdownTutorial->onValueChanged.Add([this](int index) { OnDropdownTutorialChanged(index); });
    // Selects the first row, so that OK has a tutorial and a state before the dropdown is touched.
    OnDropdownTutorialChanged(0);
}

void ui_admin_tutorial_select::OnDropdownTutorialChanged(int index) {
    // The options were filled from this list in the same order, so the index fits both. The
    // pointer refers into the table itself.
    selectedTutorial = &DM::Instance->tutorialData.dataList.at(index);
    RefreshSelectOption();
}

void ui_admin_tutorial_select::RefreshSelectOption() {
    // A tutorial of the main category can only be set to Cleared, one of another category only to
    // NotReady.
    const bool isMain = selectedTutorial->category == TutorialCategory::main;
    selectedProgressType = isMain ? TutorialProgressType::Cleared : TutorialProgressType::NotReady;
    dropdownTutorialProgress->options = {EnumName(selectedProgressType)};
}

void ui_admin_tutorial_select::OnClick_code_btn_ok() {
    const TutorialData& tutorial = Require(selectedTutorial);
    UserData::MyUserData->user.gameProgress.SetTutorialProgress(tutorial.category, tutorial.strId,
                                                                selectedProgressType);
    // Saved before the popup opens, since its OK ends the program.
    UserData::MyUserData->SaveUserData();
    UIManager::Instance->OpenConfirmPopup_Ok("", tutorial.strId + "\r\n튜토리얼 세팅 성공\r\n 재시작 해 주세요",
                                             [] { System::Quit(); });
}

void ui_admin_tutorial_select::OnClick_code_btn_cancel() {
    Close();
}
void ui_admin_tutorial_select::OnClick_code_btn_close() {
    Close();
}

} // namespace velmora
