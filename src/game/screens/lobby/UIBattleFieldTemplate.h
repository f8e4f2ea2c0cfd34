#pragma once

#include "game/screens/lobby/ui_battle_field.h"
#include "game/ui/UIPanel.h"

namespace velmora {

struct StageData;

/// One dungeon of the list. The next one can be entered for free, and the one cleared last can be swept: a ticket
/// buys its rewards without the fight.
class UIBattleFieldTemplate : public UIPanel<ui_battle_field> {
public:
    UI_CONTROLS(code_img_banner, code_text_stage_number, code_icon_reward_item, code_text_remain_ticket, code_obj_clear,
                code_obj_not_clear_before);
    UI_BUTTONS(code_btn_go, code_btn_sweep);

    const int fieldIndex;
    std::vector<Handle<icon_base>> icons;

    UIBattleFieldTemplate(ObjectHandle object, Handle<ui_battle_field> window, int index);

    void Refresh() const;

private:
    const StageData& Stage() const;
};

} // namespace velmora
