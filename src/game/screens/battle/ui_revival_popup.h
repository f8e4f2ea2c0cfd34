#pragma once

#include "game/battle/BattleFwd.h"
#include "game/ui/ui_base.h"

namespace velmora {

/// Pauses the battle when a hero falls, and offers to spend a free revival now. Declining keeps it for later.
class ui_revival_popup : public ui_base {
public:
    UI_CONTROLS(code_icon_targetUnit, code_text_dsc);
    UI_BUTTONS(code_btn_ok, code_btn_cancel);

    UnitPtr unit;

    void SetUnit(Unit& hero);
    void OnClosed() override;
};

} // namespace velmora
