#pragma once

#include "game/record/GeneratedReward.h"
#include "game/record/Packet_Equip.h"
#include "game/record/Packet_Unit.h"
#include "game/screens/equipment/EquipLevelUpStatInfo.h"

namespace velmora {

/// Raises one piece to a level that the player chooses, for equipment experience, and shows beforehand what that
/// costs and adds. Of a stack, only one piece is levelled.
class ui_equip_level_up_popup : public ui_base {
public:
    UI_CONTROLS(code_icon_equip_level_up, code_text_equipment_level_up_name, code_obj_level_up_group,
                code_text_equipment_level_before, code_text_equipment_level_after, code_obj_equipment_level_after_fx,
                code_obj_level_up_group_max, code_text_equipment_level_max, code_obj_battle_power_break,
                code_obj_atk_break, code_obj_arm_break, code_obj_mr_break, code_obj_hp_break, code_text_max_level,
                code_obj_need_item, code_icon_need_resource_template, code_obj_count_bg, code_text_count_level_before,
                code_text_count_level_after, code_obj_count_bg_max);
    UI_BUTTONS(code_btn_close, code_btn_minus, code_btn_plus, code_btn_minus_10, code_btn_plus_10, code_upbtn_level_up);

    PacketEquipPtr equipPacket;
    /// The hero whose battle power is previewed, if any.
    PacketUnitPtr packetUnit;
    bool showBattlePower = false;
    /// The chosen level, and what it costs.
    int expectedLevel = 1;
    double requiredLevelUpExp = 0;
    std::map<std::string, EquipLevelUpStatInfo> equipLevelUpStatInfoDic;
    bool refreshEquipBattlePowerOnClose = false;

    void Init(const UIWindowInfo& info) override;
    void OnClosed() override;

    /// Also chooses the piece's next level.
    void ChangeEquipPacket(PacketEquipPtr equip);
    void SetPacketUnit(PacketUnitPtr unit) { packetUnit = std::move(unit); }
    void SetShowBattlePower(bool isOn) { showBattlePower = isOn; }
    void Refresh();

private:
    void ChooseLevel(int level);
    void RefreshLevels(bool atMax) const;
    void RefreshCost(bool atMax) const;
    void CalculateStats(bool atMax) const;
    double TotalExpAt(int level) const;
    GeneratedReward Cost() const { return {.resourceType = ResourceType::equipExp, .d = requiredLevelUpExp}; }
    void LevelUp();
    void RefreshInfoPopup() const;
};

} // namespace velmora
