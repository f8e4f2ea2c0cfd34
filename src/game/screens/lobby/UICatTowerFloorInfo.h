#pragma once

#include "game/ui/UIPanel.h"

namespace velmora {

struct StageData;

ENGINE_ENUM(StageObjState, Passed, Current, Lock);

/// One floor of the tower map, with the boss and the reward that still wait there, and a hero on the player's own.
class UICatTowerFloorInfo : public UIPanel<> {
public:
    UI_CONTROLS(code_text_stage_num, code_btn_stage, code_img_stage, code_obj_current_pointer, code_img_line,
                code_text_line, code_obj_boss, code_obj_boss_fake_shadow, code_obj_ch_parent_01,
                code_obj_ch_fake_shadow, code_obj_reward, code_img_reward, code_text_reward_name,
                code_obj_current_stage_control);

    using UIPanel::UIPanel;

    /// Rows are recycled, so this replaces all that the floor showed before.
    void SetStage(const StageData& stage, StageObjState state);
    void PlayAnimation() const;

private:
    void RefreshLine(const StageData& stage) const;
    void RefreshReward(const StageData& stage, bool isWaiting) const;

    ObjectHandle unitForUI_;
    ObjectHandle bossUnit_;
};

} // namespace velmora
