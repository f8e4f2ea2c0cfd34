/*
 * Shows items and equipment in one scrolling grid filtered by three tabs. Init builds the grid and
 * then the cells, and selecting a tab afterwards only picks which of the two cell lists go into
 * the grid. Two further buttons hand over to ui_equip_disassemble, each in its own mode.
 */
#include "game/screens/equipment/ui_inventory.h"

#include "engine/scene/Templates.h"
#include "engine/ui/GridLayout.h"
#include "game/data/RewardTables.h"
#include "game/record/UserData.h"
#include "game/screens/equipment/ui_equip_disassemble.h"

namespace velmora {

ENGINE_COMPONENT(ui_inventory);

void ui_inventory::Init(const UIWindowInfo&) {
    const auto addTab = [this](const char* name, Handle<Button> button, ObjectHandle marker) {
        categoryTabs.AddTab(
            {.name = name, .button = button, .activeObject = marker, .onActivateTabGroup = [this] { Refresh(); }});
    };
    addTab("all", code_btn_tab_all, code_obj_all_on);
    addTab("equip", code_btn_tab_equip, code_obj_equip_on);
    addTab("item", code_btn_tab_item, code_obj_item_on);

    constexpr int kPreMadeCells = 30;
    const Handle<GridLayout> layout = code_obj_content->GetComponent<GridLayout>();
    scroll.emplace(code_scrollview_icons, code_obj_content, layout->padding, layout->spacing, -1);
    scroll->SetElement(code_obj_element_template, kPreMadeCells);

    MakeCells();
    // Selecting a tab runs Refresh through the tab's callback, so the grid and both lists must
    // exist by now.
    categoryTabs.SelectTab("all");
    RefreshByTutorial(false, false);
}

void ui_inventory::MakeCells() {
    const Packet_User& user = UserData::MyUserData->user;
    for (const Packet_Item& item : user.itemList)
        if (UIInventoryItem::IsValid(item))
            itemList.push_back(std::make_shared<UIInventoryItem>(item));
    // Only items are sorted, and equal itemOrder values keep their order from the record.
    // Equipment stays in the order in which the manager returns it.
    std::ranges::stable_sort(itemList, {},
                             [](const auto& cell) { return cell->iconShowInfo->packetItem->Data()->itemOrder; });
    for (const PacketEquipPtr& piece : user.equipmentManager.GetEquipmentsExceptAccessory())
        if (UIInventoryItem::IsValid(*piece))
            equipList.push_back(std::make_shared<UIInventoryItem>(piece));
}

void ui_inventory::Show(bool on) {
    ui_base::Show(on);
    if (on)
        RefreshByTutorial(false, false);
}

void ui_inventory::Refresh() {
    scroll->Clear();
    // Each test excludes the other kind's tab, so "all" passes both and lists items ahead of
    // equipment.
    if (!categoryTabs.IsSelected("equip"))
        scroll->AddItems(itemList);
    if (!categoryTabs.IsSelected("item"))
        scroll->AddItems(equipList);
    // Counts what was added for this tab, so the empty notice can appear on one tab and not on
    // another.
    code_obj_empty->SetActive(scroll->GetCount() == 0);
}

void ui_inventory::OnClick_code_btn_tab_all() {
    categoryTabs.SelectTab("all");
}

void ui_inventory::OnClick_code_btn_tab_equip() {
    categoryTabs.SelectTab("equip");
}

void ui_inventory::OnClick_code_btn_tab_item() {
    categoryTabs.SelectTab("item");
}

void ui_inventory::OnClick_code_btn_back() {
    Close();
}

void ui_inventory::OnClick_code_btn_equip_reset() {
    ui_equip_disassemble::OpenIn(ui_equip_disassemble::Mode::Reset);
}

void ui_inventory::OnClick_code_btn_equip_disassemble() {
    ui_equip_disassemble::OpenIn(ui_equip_disassemble::Mode::Disassemble);
}

} // namespace velmora
