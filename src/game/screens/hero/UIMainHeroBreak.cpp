/*
 * Fills the hero tab with icons whenever it becomes active, and opens the detail window with the
 * heroes in the order in which its arrows step through them.
 */
#include "game/screens/hero/UIMainHeroBreak.h"

#include "game/screens/hero/ui_change_slot.h"
#include "game/screens/hero/ui_unit_detail_menu.h"
#include "game/ui/UIManager.h"

namespace velmora {

void UIMainHeroBreak::OnActive() {
    SetData();
    RefreshList();
}

void UIMainHeroBreak::RefreshList() {
    RebuildIcons(code_icon_unit_selected, code_obj_hero_pos, code_icon_unit,
                 [this](Handle<icon_base> icon) { OpenDetail(icon->info->packetUnit); });
    // RebuildIcons has replaced both lists, so the joined one is made anew. Team icons must come
    // first for the swap in OpenDetail.
    unitIconList = slotUnitIconList;
    unitIconList.insert(unitIconList.end(), unslotUnitIconList.begin(), unslotUnitIconList.end());
}

void UIMainHeroBreak::OpenDetail(const PacketUnitPtr& hero) const {
    std::vector<PacketUnitPtr> heroes;
    for (const auto& info : unitIconList)
        heroes.push_back(info->packetUnit);
    // The first seat is the middle one, and the arrows should go from left to right.
    if (heroes.size() > 1)
        std::swap(heroes[0], heroes[1]);
    UIManager::Open<ui_unit_detail_menu>()->SetArrangeData(hero, std::move(heroes));
}

void UIMainHeroBreak::OnClick_code_btn_change_slot() {
    UIManager::Open<ui_change_slot>();
}

} // namespace velmora
