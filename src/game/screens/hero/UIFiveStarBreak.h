#pragma once

#include "game/ui/UIPanel.h"

namespace velmora {

/// One star of a row: unlit, lit, or about to be gained.
class UIStarBreak : public UIPanel<> {
public:
    UI_CONTROLS(code_obj_star_on, code_obj_star_new);

    using UIPanel::UIPanel;

    void SetStarOn() const { code_obj_star_on->SetActive(true); }
    void SetNewStarOn() const { code_obj_star_new->SetActive(true); }
    void SetStarOff() const;
};

/// A hero's stars. Those past the fifth, which only the developer panel can give, are not drawn.
class UIFiveStarBreak : public UIPanel<> {
public:
    UI_CONTROLS(code_obj_slot_1_break, code_obj_slot_2_break, code_obj_slot_3_break, code_obj_slot_4_break,
                code_obj_slot_5_break);

    using UIPanel::UIPanel;

    const std::array<UIStarBreak, 5> uiStarList{{{code_obj_slot_1_break, parent},
                                                 {code_obj_slot_2_break, parent},
                                                 {code_obj_slot_3_break, parent},
                                                 {code_obj_slot_4_break, parent},
                                                 {code_obj_slot_5_break, parent}}};

    void SetActive(bool on) const { obj->SetActive(on); }
    void SetAllStarOff() const;
    void SetStarOn(int first, int count) const { Light(&UIStarBreak::SetStarOn, first, count); }
    void SetNewStarOn(int first, int count) const { Light(&UIStarBreak::SetNewStarOn, first, count); }
    /// Shows the row with just that many stars lit.
    void ShowStars(int count) const;

private:
    void Light(void (UIStarBreak::*light)() const, int first, int count) const;
};

} // namespace velmora
