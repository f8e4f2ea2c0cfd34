/*
 * Spreads a run of consecutive tower stages over the floors of one row and derives the state of
 * each from the player's progress.
 */
#include "game/screens/lobby/UICatTowerGroup5Info.h"

#include "game/data/DM.h"
#include "game/data/StageTables.h"
#include "game/record/UserData.h"
#include "game/screens/lobby/UICatTowerFloorInfo.h"

namespace velmora {

UICatTowerGroup5Info::UICatTowerGroup5Info(ObjectHandle object, Handle<ui_base> window) : UIPanel(object, window) {
    // Lowest floor first, as Refresh counts the stage index upwards in this order.
    for (const ObjectHandle& floor : {code_obj_stage_01, code_obj_stage_02, code_obj_stage_03, code_obj_stage_04})
        floor_.push_back(std::make_shared<UICatTowerFloorInfo>(floor, window));
}

void UICatTowerGroup5Info::Refresh(int lowestStageIndex) const {
    using enum StageObjState;
    const RowList<StageData>& stages = DM::Instance->stageData.GetStages(StageType::tower);
    const int current = UserData::MyUserData->user.gameProgress.towerProgress;
    for (int index = lowestStageIndex; const auto& floor : floor_) {
        // With progress 6 and a row that starts at 4, floors 4 and 5 are Passed, 6 is Current and
        // 7 is Lock. Once progress is past the last stage, no floor is Current.
        floor->SetStage(*stages.at(index), index < current ? Passed : index == current ? Current : Lock);
        ++index;
    }
}

void UICatTowerGroup5Info::PlayAnimation() const {
    for (const auto& floor : floor_)
        floor->PlayAnimation();
}

} // namespace velmora
