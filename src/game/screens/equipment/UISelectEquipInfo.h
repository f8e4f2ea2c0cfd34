#pragma once

#include "game/record/Packet_Equip.h"
#include "game/record/Packet_Unit.h"
#include "game/ui/UIPanel.h"

namespace velmora {

/// One row of the equipment list: a piece, what it would add to the hero, who wears it now, and the button that
/// puts it on.
class UISelectEquipInfo : public UIPanel<> {
public:
    UI_CONTROLS(code_icon_item, code_text_current_equip_name, code_text_current_equip_battle_power,
                code_img_battle_power_up, code_img_battle_power_down, code_icon_equipped_hero, code_text_btn);
    UI_BUTTONS(code_btn_change);

    PacketEquipPtr packetEquip;
    /// The hero whom the list is for.
    PacketUnitPtr unitPacket;
    /// The piece's wearer, as of the last refresh.
    PacketUnitPtr equippedUnitPacket;
    /// The gain that the arrows compare with; below 0 for no arrows.
    float compareBattlePower = -1;

    using UIPanel::UIPanel;

    void SetUnitPacket(PacketUnitPtr unit) { unitPacket = std::move(unit); }
    void SetEquipPacket(PacketEquipPtr equip) { packetEquip = std::move(equip); }
    void SetCompareBattlePower(float gain) { compareBattlePower = gain; }
    void Refresh();

private:
    void RefreshGain() const;
    void RefreshWearer();
};

} // namespace velmora
