#pragma once

#include "game/screens/equipment/UISelectEquipInfo.h"

namespace velmora {

/// The pieces that could go into one slot of one hero, best tier first, those that other heroes wear included.
class ui_select_equip : public ui_base {
public:
    UI_CONTROLS(code_obj_select_equip_slot_current_break, code_obj_select_equip_slot_template, code_obj_empty);
    UI_BUTTONS(code_btn_close);

    std::shared_ptr<UISelectEquipInfo> currentEquipSlot;
    std::vector<std::shared_ptr<UISelectEquipInfo>> equipItems;
    PacketUnitPtr unitPacket;
    /// What the hero wears in the slot now, if anything.
    PacketEquipPtr equipPacket;
    std::vector<EquipType> filterEquipMasks;
    ClassType classType = ClassType::none;
    float currentEquipBattlePower = 0;

    static void OpenFor(const PacketUnitPtr& unit, EquipType slot, const PacketEquipPtr& current = nullptr);

    void Init(const UIWindowInfo& info) override;
    void OnClosed() override;

    /// An opener calls these in this order.
    void ChangeUnitPacket(PacketUnitPtr unit);
    void ChangeEquipPacket(PacketEquipPtr equip);
    void ChangeEquipFilter(const std::vector<EquipType>& filters);
    void Show();
    using ui_base::Show;

    /// Throws when the list is empty.
    UISelectEquipInfo& GetFirstEquipItem() const { return *equipItems.at(0); }
    /// Presents a piece that has already been put on elsewhere, and closes the list.
    void EquipItemServer(const PacketUnitPtr& unit, const PacketEquipPtr& equipItem);

private:
    EquipList Candidates() const;
};

} // namespace velmora
