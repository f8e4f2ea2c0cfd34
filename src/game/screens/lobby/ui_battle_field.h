#pragma once

#include "game/ui/ui_base.h"

namespace velmora {

class UIBattleFieldTemplate;

/// The list of dungeons, under a countdown to the midnight that brings new sweep tickets.
class ui_battle_field : public ui_base {
public:
    UI_CONTROLS(code_obj_scroll, code_obj_stage_template, code_text_remainTime);
    UI_BUTTONS(code_btn_back);

    std::vector<std::shared_ptr<UIBattleFieldTemplate>> templateList;

    void Init(const UIWindowInfo& info) override;
    void OnUpdate() override;

private:
    /// Brings the dungeon that can be swept, and the one below it that can be entered, into view.
    void ShowPlayable() const;
};

} // namespace velmora
