#pragma once

#include "game/screens/hero/UnitDetailPanel.h"

namespace velmora {

/// The skill tab: the hero's ultimate, and the way to the list of the hero's cards.
class UIUnitDetailSkillBreak : public UnitDetailPanel {
public:
    UI_CONTROLS(code_img_skill_attack, code_text_skill_name, code_text_explain_skill);
    UI_BUTTONS(code_btn_skill_info);

    using UnitDetailPanel::UnitDetailPanel;

    void Refresh() const;
};

} // namespace velmora
