#pragma once

#include "game/screens/equipment/UIInventoryItem.h"
#include "game/ui/lists/VariableFastPoolScrollGrid.h"
#include "game/ui/ui_base.h"
#include "game/ui/widgets/TabSelector.h"

namespace velmora {

/// The player's items and unworn equipment in one grid, as they were when it opened.
class ui_inventory : public ui_base {
public:
    using Cells = std::vector<std::shared_ptr<UIInventoryItem>>;

    UI_CONTROLS(code_obj_all_on, code_obj_equip_on, code_obj_item_on, code_scrollview_icons, code_obj_content,
                code_obj_element_template, code_obj_empty);
    UI_BUTTONS(code_btn_tab_all, code_btn_tab_equip, code_btn_tab_item, code_btn_back, code_btn_equip_reset,
               code_btn_equip_disassemble);

    Cells itemList, equipList;
    std::optional<VariableFastPoolScrollGrid> scroll;
    TabSelector categoryTabs;

    void Init(const UIWindowInfo& info) override;
    void Show(bool on) override;
    /// Fills the grid with the cells of the current tab.
    void Refresh();

private:
    void MakeCells();
};

} // namespace velmora
