/*
 * Starts the practice stage, which is the first stage of the tower, with the player's current team
 * and at no cost.
 */
#include "game/screens/lobby/UIMainShopBreak.h"

#include "game/battle/BattleManager.h"
#include "game/data/DM.h"
#include "game/data/StageTables.h"
#include "game/record/UserData.h"

namespace velmora {

void UIMainShopBreak::OnClick_code_btn_practice_stage() {
    BattleManager::Instance->StartBattle(DM::Instance->stageData.GetStages(StageType::tower).at(0),
                                         UserData::MyUserData->user.GetTeamUnits());
}

} // namespace velmora
