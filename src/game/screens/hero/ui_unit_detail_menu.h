#pragma once

#include "game/record/Packet_Unit.h"
#include "game/screens/hero/UIFiveStarBreak.h"
#include "game/ui/widgets/TabSelector.h"

namespace velmora {

class ui_unit_detail_3d;
class UIUnitDetailHeroBreak;
class UIUnitDetailNoneBreak;
class UIUnitDetailSkillBreak;
class UIUnitDetailStarBreak;

/// One hero of a list at a time: a header, the model on its stage, and tabs for stats, skill and stars. A hero who is
/// not owned has a recruiting page in place of the stats. The tabs change the record and call back to have it redrawn.
class ui_unit_detail_menu : public ui_base {
public:
    static constexpr StarType kTopStar = StarType::s5;

    UI_CONTROLS(code_text_current_name, code_text_grade, code_img_grade, code_obj_hero_star_break, code_obj_level_group,
                code_text_current_lv_star, code_obj_none_level_group, code_slider_star_up,
                code_text_hero_soul_stone_count_star_up, code_img_hero_soul_stone_star_up,
                code_obj_star_up_soul_stone_no);
    UI_CONTROLS(code_obj_hero_break, code_obj_skill_break, code_obj_star_break, code_obj_hero_none_break,
                code_obj_hero_on, code_obj_skill_on, code_obj_star_on);
    UI_BUTTONS(code_btn_left_unit, code_btn_right_unit, code_btn_back, code_btn_tab_hero, code_btn_tab_skill,
               code_btn_tab_star);

    /// The hero who is shown, and those whom the arrows step through.
    PacketUnitPtr userUnitData;
    std::vector<PacketUnitPtr> userUnitDataList;

    Handle<ui_unit_detail_3d> ui3D;
    std::shared_ptr<UIUnitDetailHeroBreak> hero;
    std::shared_ptr<UIUnitDetailStarBreak> star;
    std::shared_ptr<UIUnitDetailSkillBreak> skill;
    std::shared_ptr<UIUnitDetailNoneBreak> noneHero;
    std::optional<UIFiveStarBreak> heroStar;
    TabSelector tabs;

    /// For the windows that open over this one: redraws the hero and lets the model be turned, if it is open.
    static void RefreshIfOpen(const PacketUnitPtr& unit);

    void Init(const UIWindowInfo& info) override;
    /// Always lands on the hero's first tab.
    void SetArrangeData(PacketUnitPtr unit, std::vector<PacketUnitPtr> list);
    /// Shows this record in place of the list's entry for the same hero.
    void ChangeUnitData(PacketUnitPtr unit);
    /// Redraws the header's level, stars and soul stones.
    void OnStarChange() const;
    /// The sparkle and the jingle of a new level or star.
    void CelebrateGrowth() const;

private:
    template <class Panel>
    void AddTab(std::string name, Handle<Button> button, ObjectHandle marker, const std::shared_ptr<Panel>& panel);
    void RefreshNameAndGrade() const;
    void RefreshLevel() const;
    void RefreshSoulStones() const;
    void StepThroughList(int step);
};

} // namespace velmora
