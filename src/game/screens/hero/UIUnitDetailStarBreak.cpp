/*
 * Compares the hero's stats at the current star with those at the next one and sells that star. At
 * the top star the tab changes to a single row of stars, without gains.
 */
#include "game/screens/hero/UIUnitDetailStarBreak.h"

#include "game/battle/unit/UnitStatus.h"
#include "game/data/GrowthTables.h"
#include "game/record/UserData.h"
#include "game/services/Numbers.h"

namespace velmora {

void UIUnitDetailStarBreak::Refresh() const {
    const bool atTop = ShownHero().starType >= ui_unit_detail_menu::kTopStar;
    RefreshStars(atTop);
    RefreshStats(atTop);
    OfferNextStar(*code_upbtn_star_up, atTop ? "ui.unitDetail.star.max" : "ui.unitDetail.star.up");
}

void UIUnitDetailStarBreak::RefreshStars(bool atTop) const {
    const int stars = ToInt(ShownHero().starType);
    for (const UIFiveStarBreak* row : {&beforeFiveStar, &afterFiveStar, &maxFiveStar}) {
        row->ShowStars(stars);
        // At the top this is true for maxFiveStar alone; below it, for the before and after rows.
        row->SetActive(atTop == (row == &maxFiveStar));
    }
    afterFiveStar.SetNewStarOn(stars, 1);
}

void UIUnitDetailStarBreak::RefreshStats(bool atTop) const {
    const PerStat<float> current = StatsAt(ShownHero().starType);
    // At the top the current stats stand in for the next ones, so no star beyond kTopStar is asked
    // for.
    const PerStat<float> next = atTop ? current : StatsAt(ShownHero().starType + 1);
    WriteStats({code_text_hp_current, code_text_atk_current, code_text_arm_current, code_text_mr_current}, current);

    const PerStat<Handle<Text>> gains{code_text_hp_plus, code_text_atk_plus, code_text_arm_plus, code_text_mr_plus};
    for (size_t i = 0; i < gains.size(); ++i) {
        gains[i]->Owner().SetActive(!atTop);
        gains[i]->text = atTop ? "" : "(+" + Numbers::FormatOnlyComma(next[i] - current[i]) + ")";
    }
}

// Builds a temporary record with the hero's own id and level, so two results differ by the star
// alone and the hero's record is not touched.
UnitDetailPanel::PerStat<float> UIUnitDetailStarBreak::StatsAt(StarType star) const {
    return MainStats(UnitStatus(Packet_Unit(ShownHero().strId, ShownHero().level, star)));
}

void UIUnitDetailStarBreak::OnClick_code_upbtn_star_up() {
    UserData::MyUserData->OnStarUp(ShownHero().strId, 1, {NextStarCost()});
    parent->CelebrateGrowth();
    parent->OnStarChange();
    Refresh();
}

} // namespace velmora
