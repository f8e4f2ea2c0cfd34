#pragma once

#include "game/ui/ui_base.h"
#include "game/ui/widgets/TabSelector.h"

namespace velmora {

/// The developer panel: it edits the player's record directly, and shows it on a second tab. Only a developer
/// configuration has a way in. Its texts are for the team, and are not translated.
class ui_popup_admin : public ui_base {
public:
    UI_CONTROLS(code_img_on_tab_general, code_img_on_tab_status, code_obj_general_group, code_obj_status_group,
                code_text_user_status);
    UI_BUTTONS(code_btn_close, code_btn_tab_general, code_btn_tab_status);
    UI_BUTTONS(code_btn_add_unit, code_btn_delete_unit, code_btn_add_soulStone, code_btn_level,
               code_btn_unlock_all_ability);
    UI_BUTTONS(code_btn_add_gold, code_btn_remove_gold, code_btn_add_gem, code_btn_remove_gem, code_btn_add_hero_exp,
               code_btn_remove_hero_exp, code_btn_add_equip_exp, code_btn_remove_equip_exp, code_btn_add_equipment,
               code_btn_add_inven, code_btn_remove_inven);
    UI_BUTTONS(code_btn_add_energy, code_btn_remove_energy, code_btn_add_maxEnergy, code_btn_change_energy_time,
               code_btn_change_time);
    UI_BUTTONS(code_btn_set_tower_progress, code_btn_set_field_progress, code_btn_set_clear_progress,
               code_btn_start_stage, code_btn_set_tuto_progress, code_btn_reset_progress, code_btn_reset_account);

    void Init(const UIWindowInfo& info) override;
    void OnUpdate() override;

private:
    TabSelector tabList;
};

} // namespace velmora
