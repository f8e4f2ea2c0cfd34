#pragma once

#include "game/screens/hero/UnitDetailPanel.h"

namespace velmora {

/// The star tab: what the next star would add, and the button that buys it with soul stones.
class UIUnitDetailStarBreak : public UnitDetailPanel {
public:
    UI_CONTROLS(code_obj_hero_star_before_break, code_obj_hero_star_after_break, code_obj_hero_star_max_break,
                code_text_hp_current, code_text_atk_current, code_text_arm_current, code_text_mr_current,
                code_text_hp_plus, code_text_atk_plus, code_text_arm_plus, code_text_mr_plus);
    UI_BUTTONS(code_upbtn_star_up);

    using UnitDetailPanel::UnitDetailPanel;

    const UIFiveStarBreak beforeFiveStar{code_obj_hero_star_before_break, parent};
    const UIFiveStarBreak afterFiveStar{code_obj_hero_star_after_break, parent};
    const UIFiveStarBreak maxFiveStar{code_obj_hero_star_max_break, parent};

    void Refresh() const;

private:
    void RefreshStars(bool atTop) const;
    void RefreshStats(bool atTop) const;
    PerStat<float> StatsAt(StarType star) const;
};

} // namespace velmora
