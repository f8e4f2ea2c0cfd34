/*
 * Supplies the tower's floors to a scrolling list, four to a row. Init gives the list a pointer to
 * this window, and OnRefreshObject fills a row object, reusing the wrapper that uiPool_ keeps for
 * it.
 */
#include "game/screens/lobby/ui_win_tower_main.h"

#include "engine/scene/Templates.h"
#include "game/data/DM.h"
#include "game/data/StageTables.h"
#include "game/record/UserData.h"
#include "game/screens/lobby/CatTowerTreeScroll.h"
#include "game/screens/lobby/UICatTowerGroup5Info.h"

namespace velmora {

ENGINE_COMPONENT(ui_win_tower_main);

int ui_win_tower_main::MaxTower() {
    return static_cast<int>(DM::Instance->stageData.GetStages(StageType::tower).size());
}

int ui_win_tower_main::MaxShowStage() {
    // The integer division finds the player's row: a towerProgress of 9 gives row 2, so (2 + 2) *
    // 4 = 16 floors show, or fewer if the tower is lower.
    const int currentRow = UserData::MyUserData->user.gameProgress.towerProgress / kFloorsPerRow;
    return std::min(MaxTower(), (currentRow + 2) * kFloorsPerRow);
}

void ui_win_tower_main::Init(const UIWindowInfo&) {
    catTowerTreeScroll = code_obj_scrollview_base->GetComponent<CatTowerTreeScroll>();
    catTowerTreeScroll->SetCatTowerUI(this);
}

void ui_win_tower_main::Show(bool on) {
    ui_base::Show(on);
    if (on)
        for (const auto& [id, row] : uiPool_)
            row->PlayAnimation();
}

void ui_win_tower_main::OnRefreshObject(ObjectHandle rowObject, int group) {
    if (group < 0 || group * kFloorsPerRow >= MaxShowStage())
        return;
    // A new object gets an empty entry here and its wrapper below; a recycled one keeps its
    // wrapper and only changes floors.
    std::shared_ptr<UICatTowerGroup5Info>& row = uiPool_[rowObject.Id()];
    if (!row)
        row = std::make_shared<UICatTowerGroup5Info>(rowObject, this);
    // Rows count downwards: with 16 floors shown, row 0 starts at 12 and row 3 at 0.
    row->Refresh(MaxShowStage() - (group + 1) * kFloorsPerRow);
}

void ui_win_tower_main::OnClick_code_btn_close() {
    Close();
}

} // namespace velmora
