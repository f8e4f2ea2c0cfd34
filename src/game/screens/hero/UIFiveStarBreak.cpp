/*
 * Lights a run of stars in a row of five, after switching all of them off for a full redraw.
 */
#include "game/screens/hero/UIFiveStarBreak.h"

namespace velmora {

void UIStarBreak::SetStarOff() const {
    code_obj_star_on->SetActive(false);
    code_obj_star_new->SetActive(false);
}

void UIFiveStarBreak::SetAllStarOff() const {
    std::ranges::for_each(uiStarList, &UIStarBreak::SetStarOff);
}

void UIFiveStarBreak::ShowStars(int count) const {
    SetActive(true);
    SetAllStarOff();
    SetStarOn(0, count);
}

// Clips the run to the row: first 3 and count 4 light only indexes 3 and 4.
void UIFiveStarBreak::Light(void (UIStarBreak::*light)() const, int first, int count) const {
    for (int i = std::max(first, 0); i < first + count && i < std::ssize(uiStarList); ++i)
        std::invoke(light, uiStarList[i]);
}

} // namespace velmora
