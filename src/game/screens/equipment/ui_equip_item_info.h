#pragma once

#include "game/record/Packet_Equip.h"
#include "game/record/Packet_Unit.h"
#include "game/ui/ui_base.h"

namespace velmora {

/// One piece of equipment with its stats, and the buttons for all that can be done with it.
class ui_equip_item_info : public ui_base {
public:
    UI_CONTROLS(code_icon_equip, code_text_item_name, code_text_item_desc, code_obj_battle_power,
                code_text_equip_battle_power, code_obj_atk, code_text_atk, code_obj_arm, code_text_arm, code_obj_mr,
                code_text_mr, code_obj_hp, code_text_hp, code_obj_crit, code_text_crit);
    UI_BUTTONS(code_btn_close, code_btn_unequip, code_btn_level_up, code_btn_change, code_btn_equip_disassemble,
               code_btn_equip_reset);

    PacketEquipPtr equipPacket;
    /// The hero whom it is shown for; none in the inventory.
    PacketUnitPtr unitPacket;
    bool showBattlePower = false;
    bool isLevelUpModeOnly = false;
    bool needRefreshInventoryUI = false;

    void OnClosed() override;

    void ChangeEquipPacket(PacketEquipPtr itemPacket) { equipPacket = std::move(itemPacket); }
    void ChangeUnitPacket(PacketUnitPtr unit) { unitPacket = std::move(unit); }
    void SetShowBattlePower(bool isOn) { showBattlePower = isOn; }
    PacketEquipPtr GetPacketEquip() const { return equipPacket; }
    PacketUnitPtr GetPacketUnit() const { return unitPacket; }
    /// Hides the buttons that need a hero.
    void InitLevelUpOnly();
    /// Takes the record from the store again: that of `newSid`, or its own for 0 and below.
    void RefreshEquip(int newSid);
    void Refresh() const;
    /// Sets both and refreshes.
    void ShowPiece(PacketEquipPtr piece, PacketUnitPtr unit);
    /// Moves on to the piece that the hero has just put on. One of the top tier has no popup, so then it closes.
    void FollowEquip(const PacketEquipPtr& worn, const PacketUnitPtr& unit);
    /// The record is not merged with its equals.
    void TakeOff(Packet_Equip& equipItem);

private:
    void RefreshStats() const;
};

} // namespace velmora
