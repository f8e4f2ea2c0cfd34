#pragma once

#include "engine/ui/DropDown.h"
#include "game/ui/ui_base.h"

namespace velmora {

/// Starts any stage with the player's team, and flips two rules of skill use for the rest of the run.
class ui_admin_stage_select : public ui_base {
public:
    UI_CONTROLS(code_obj_dropdown_stage, code_text_stopSkill, code_text_moveSkill);
    UI_BUTTONS(code_btn_ok, code_btn_cancel, code_btn_close, code_btn_stopSkill, code_btn_moveSkill);

    void Init(const UIWindowInfo& info) override;

private:
    void OnDropdownStageChanged(int index);
    void ShowFlags() const;

    Handle<DropDown> dropdownStage;
    std::string stageName;
};

} // namespace velmora
