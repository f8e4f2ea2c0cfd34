#pragma once

#include "game/ui/UIPanel.h"

namespace velmora {

class UICatTowerFloorInfo;

/// One row of the tower map: four floors, the first of them the lowest.
class UICatTowerGroup5Info : public UIPanel<> {
public:
    UI_CONTROLS(code_obj_stage_01, code_obj_stage_02, code_obj_stage_03, code_obj_stage_04);

    UICatTowerGroup5Info(ObjectHandle object, Handle<ui_base> window);

    void Refresh(int lowestStageIndex) const;
    void PlayAnimation() const;

private:
    std::vector<std::shared_ptr<UICatTowerFloorInfo>> floor_;
};

} // namespace velmora
