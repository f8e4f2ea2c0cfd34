/*
 * Lists the dungeons by copying one template for each outField stage, scrolls to those the player
 * can use, and counts down to the next UTC midnight. The entries look after their own state and
 * buttons.
 */
#include "game/screens/lobby/ui_battle_field.h"

#include "engine/scene/Templates.h"
#include "engine/ui/ScrollView.h"
#include "game/data/DM.h"
#include "game/data/Locale.h"
#include "game/data/StageTables.h"
#include "game/record/UserData.h"
#include "game/screens/lobby/UIBattleFieldTemplate.h"
#include "game/utility/DateTime.h"
#include "game/utility/SceneUtility.h"

namespace velmora {

ENGINE_COMPONENT(ui_battle_field);

void ui_battle_field::Init(const UIWindowInfo&) {
    const int count = static_cast<int>(DM::Instance->stageData.GetStages(StageType::outField).size());
    for (int index = 0; index < count; ++index)
        templateList.push_back(
            std::make_shared<UIBattleFieldTemplate>(VLUtility::CopyBeside(code_obj_stage_template), this, index));
    // Hidden after the loop, so that the copies are taken while the template is still as it was
    // set up.
    code_obj_stage_template->SetActive(false);
    ShowPlayable();
    // Fills in the countdown at once instead of leaving it to the next update.
    OnUpdate();
}

void ui_battle_field::ShowPlayable() const {
    if (templateList.empty())
        return;
    const int progress = UserData::MyUserData->user.gameProgress.fieldProgress;
    // Progress 4 gives entry 3, the one that can be swept. Progress 0 stays at 0, and a player who
    // has cleared all 10 of 10 gets 9. An empty list has to return above, since clamp needs its
    // upper bound not to be below the lower one.
    const int first = std::clamp(progress - 1, 0, static_cast<int>(templateList.size()) - 1);
    code_obj_scroll->GetComponent<ScrollView>()->ShowFirst(Require(Rectangle::On(*templateList[first]->obj)));
}

void ui_battle_field::OnUpdate() {
    const DateTime now = DateTime::UtcNow();
    // At 21:30:15 UTC this leaves 2 hours, 29 minutes and 45 seconds.
    const TimeSpan left = now.Date().AddDays(1) - now;
    code_text_remainTime->text = Locale::Get("ui.left_time", left.Hours(), left.Minutes(), left.Seconds());
}

void ui_battle_field::OnClick_code_btn_back() {
    Close();
}

} // namespace velmora
