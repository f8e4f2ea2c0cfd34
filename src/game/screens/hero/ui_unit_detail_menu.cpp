/*
 * Drives the hero detail window from one record, userUnitData, and the list it belongs to. The
 * arrows and ChangeUnitData both end in SetArrangeData, which stores the record before it redraws
 * the header, the model and the tabs, because they all read it. Entering a tab redraws stars,
 * level and soul stones ahead of the tab's own panel. Init has to come first, as it makes the
 * panels and opens the model window that SetArrangeData works with.
 */
#include "game/screens/hero/ui_unit_detail_menu.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Slider.h"
#include "game/data/DM.h"
#include "game/data/GrowthTables.h"
#include "game/data/Locale.h"
#include "game/data/UnitTables.h"
#include "game/record/UserData.h"
#include "game/screens/hero/UIUnitDetailHeroBreak.h"
#include "game/screens/hero/UIUnitDetailNoneBreak.h"
#include "game/screens/hero/UIUnitDetailSkillBreak.h"
#include "game/screens/hero/UIUnitDetailStarBreak.h"
#include "game/screens/hero/ui_unit_detail_3d.h"
#include "game/services/ResourceManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"

namespace velmora {

ENGINE_COMPONENT(ui_unit_detail_menu);

void ui_unit_detail_menu::RefreshIfOpen(const PacketUnitPtr& unit) {
    const Handle<ui_unit_detail_menu> detail = UIManager::Latest<ui_unit_detail_menu>();
    if (!detail)
        return;
    // Turning is switched back on even when unit is null; the hero then stays as drawn.
    detail->ui3D->ToggleModelRotation(true);
    if (unit)
        detail->ChangeUnitData(unit);
}

template <class Panel>
void ui_unit_detail_menu::AddTab(std::string name, Handle<Button> button, ObjectHandle marker,
                                 const std::shared_ptr<Panel>& panel) {
    // The callback holds its own share of the panel, so the panel lives as long as the tab does.
    // It runs OnStarChange, which requires userUnitData, so no tab may be entered until
    // SetArrangeData has stored a hero. Init selects none for that reason.
    tabs.AddTab({.name = std::move(name),
                 .button = button,
                 .activeObject = marker,
                 .group = panel->obj,
                 .onActivateTabGroup = [this, panel] {
                     OnStarChange();
                     panel->Refresh();
                 }});
}

void ui_unit_detail_menu::Init(const UIWindowInfo&) {
    ui3D = UIManager::Open<ui_unit_detail_3d>();
    hero = std::make_shared<UIUnitDetailHeroBreak>(code_obj_hero_break, this);
    star = std::make_shared<UIUnitDetailStarBreak>(code_obj_star_break, this);
    skill = std::make_shared<UIUnitDetailSkillBreak>(code_obj_skill_break, this);
    noneHero = std::make_shared<UIUnitDetailNoneBreak>(code_obj_hero_none_break, this);
    heroStar.emplace(code_obj_hero_star_break, this);

    AddTab("hero", code_btn_tab_hero, code_obj_hero_on, hero);
    AddTab("skill", code_btn_tab_skill, code_obj_skill_on, skill);
    AddTab("star", code_btn_tab_star, code_obj_star_on, star);
    // Shares its button and marker with "hero"; OnClick_code_btn_tab_hero picks one of the two by
    // ownership.
    AddTab("none", code_btn_tab_hero, code_obj_hero_on, noneHero);
}

// The list comes by value, so a caller can pass userUnitDataList itself without the move below
// emptying its own source. The unit should be an entry of the list, or the arrows cannot find
// their place in it.
void ui_unit_detail_menu::SetArrangeData(PacketUnitPtr unit, std::vector<PacketUnitPtr> list) {
    userUnitData = std::move(unit);
    userUnitDataList = std::move(list);
    const bool owned = Require(userUnitData).IsOwned();

    RefreshNameAndGrade();
    OnClick_code_btn_tab_hero();
    // The tab selection above has already moved to "hero" or "none", so the star tab is not the
    // current one when its button is hidden for a hero who is not owned.
    code_btn_tab_star->Owner().SetActive(owned);
    code_obj_none_level_group->SetActive(!owned);
    ui3D->ChangeUnitInfo(userUnitData);

    // A tab that was current already has not been entered again.
    OnStarChange();
    hero->Refresh();
    if (!owned)
        noneHero->Refresh();
}

void ui_unit_detail_menu::ChangeUnitData(PacketUnitPtr unit) {
    // The match is by strId, so a new record can replace an older one of the same hero. For a hero
    // outside the list, the stats panel is redrawn and the shown hero does not change.
    const auto entry = std::ranges::find(userUnitDataList, Require(unit).strId, &Packet_Unit::strId);
    if (entry == userUnitDataList.end()) {
        hero->Refresh();
        return;
    }
    *entry = unit;
    SetArrangeData(unit, userUnitDataList);
}

void ui_unit_detail_menu::OnStarChange() const {
    heroStar->ShowStars(ToInt(Require(userUnitData).starType));
    RefreshLevel();
    RefreshSoulStones();
}

void ui_unit_detail_menu::CelebrateGrowth() const {
    ui3D->ShowLevelUpEffect();
    SoundManager::Instance->PlaySound("cat_levelup");
}

void ui_unit_detail_menu::RefreshNameAndGrade() const {
    const GradeType grade = Require(userUnitData->Data()).grade;
    code_text_current_name->text = Locale::Get("unit." + userUnitData->strId);
    code_text_grade->text = Locale::Get("ui.grade." + EnumName(grade));
    code_text_grade->color = ResourceManager::Instance->GetGradeColor(grade);
    code_img_grade->sprite = ResourceManager::GetSpriteFromIconFolder(Format("ui/hero_grade_{0}_bg", grade));
}

void ui_unit_detail_menu::RefreshLevel() const {
    const int maxLevel = DM::Instance->starBaseData.GetMaxLevel(userUnitData->starType);
    // Being owned is not enough for the level text: an owned hero outside the team gets the
    // "notInSlot" line. For a hero who is not owned the group is hidden, whatever the text says.
    code_text_current_lv_star->text = UserData::MyUserData->user.IsInTeam(userUnitData->strId)
                                          ? Locale::Get("ui.unitDetail.levelMax", userUnitData->level, maxLevel)
                                          : Locale::Get("ui.unitDetail.notInSlot");
    code_obj_level_group->SetActive(userUnitData->IsOwned());
}

void ui_unit_detail_menu::RefreshSoulStones() const {
    const int have = userUnitData->GetSoulStoneCount(UserData::MyUserData->user);
    // This is the price of the next star. There is none above kTopStar, so each use of need below
    // is bypassed when atTop is set.
    const int need = DM::Instance->starBaseData.GetSoulStoneCount(userUnitData->starType + 1);
    const bool atTop = userUnitData->starType >= kTopStar;

    code_img_hero_soul_stone_star_up->sprite =
        ResourceManager::GetSpriteFromIconFolder("soulStone/" + SoulStoneId(userUnitData->strId));
    // With 30 stones of 40 the bar stands at 0.75 and the text reads "30/40". Without the casts
    // the integer division would give 0 until the price is met.
    code_slider_star_up->SetValue(atTop ? 1 : static_cast<float>(have) / static_cast<float>(need));
    code_text_hero_soul_stone_count_star_up->text = atTop ? "Max" : Format("{0}/{1}", have, need);
    // Depends on the selected tab, so it has to be worked out again on a tab change; the callback
    // from AddTab does that through OnStarChange.
    code_obj_star_up_soul_stone_no->SetActive(!atTop && have < need && tabs.IsSelected("star"));
}

void ui_unit_detail_menu::StepThroughList(int step) {
    const auto count = std::ssize(userUnitDataList);
    const auto shown = std::ranges::find(userUnitDataList, userUnitData) - userUnitDataList.begin();
    // Adding count keeps the dividend from going negative, as % takes its sign. With 5 heroes, a
    // step of -1 from 0 gives (0 - 1 + 5) % 5 = 4, and a step of 1 from 4 gives 10 % 5 = 0. A hero
    // who is not in the list leads to entry 0, and an empty list makes at() throw.
    SetArrangeData(userUnitDataList.at(shown < count ? (shown + step + count) % count : 0), userUnitDataList);
}

void ui_unit_detail_menu::OnClick_code_btn_left_unit() {
    StepThroughList(-1);
}

void ui_unit_detail_menu::OnClick_code_btn_right_unit() {
    StepThroughList(1);
}

void ui_unit_detail_menu::OnClick_code_btn_back() {
    Close();
}

void ui_unit_detail_menu::OnClick_code_btn_tab_hero() {
    tabs.SelectTab(Require(userUnitData).IsOwned() ? "hero" : "none");
}

void ui_unit_detail_menu::OnClick_code_btn_tab_skill() {
    tabs.SelectTab("skill");
}

void ui_unit_detail_menu::OnClick_code_btn_tab_star() {
    tabs.SelectTab("star");
}

} // namespace velmora
