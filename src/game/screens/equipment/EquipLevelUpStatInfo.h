#pragma once

#include "game/ui/UIPanel.h"

namespace velmora {

/// One line of the level-up preview: a stat as it is, and what the chosen level would add.
class EquipLevelUpStatInfo : public UIPanel<> {
public:
    UI_CONTROLS(code_text_equipment_level_up_before, code_text_equipment_level_up_after);

    using UIPanel::UIPanel;

    void SetPlusStat(int before, int plus) const;
    /// Goes after SetPlusStat.
    void SetModeMax(bool isMaxLevel) const;
};

} // namespace velmora
