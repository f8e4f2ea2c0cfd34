#pragma once

#include "game/screens/hero/UnitDetailPanel.h"

namespace velmora {

/// The first tab of a hero who is not owned: the hero's story, and the button that recruits for soul stones.
class UIUnitDetailNoneBreak : public UnitDetailPanel {
public:
    UI_CONTROLS(code_text_class, code_text_hero_explain, code_btn_class_type_none, code_img_unit_class_none,
                code_btn_attack_attribute_none, code_img_magic_none);
    UI_BUTTONS(code_upbtn_get);

    using UnitDetailPanel::UnitDetailPanel;

    void Refresh() const;
};

} // namespace velmora
