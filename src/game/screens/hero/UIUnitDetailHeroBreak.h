#pragma once

#include "game/record/Packet_Equip.h"
#include "game/screens/hero/UnitDetailPanel.h"

namespace velmora {

/// The first tab of an owned hero: stats, battle power, the level-up button and the four equipment slots. Only the
/// team can be levelled, and nobody far ahead of the rest of it.
class UIUnitDetailHeroBreak : public UnitDetailPanel {
public:
    UI_CONTROLS(code_text_hp, code_text_atk, code_text_arm, code_text_mr, code_text_battle_power, code_img_hp,
                code_img_atk, code_img_arm, code_img_mr, code_btn_class_type, code_img_unit_class,
                code_btn_attack_attribute, code_img_magic, code_img_strength, code_obj_levelUpLock,
                code_text_levelUpLock);
    UI_CONTROLS(code_icon_equip_1_weapon, code_icon_equip_2_armor, code_icon_equip_3_helmet, code_icon_equip_4_shoes,
                code_icon_equip_1_weapon_empty, code_icon_equip_2_armor_empty, code_icon_equip_3_helmet_empty,
                code_icon_equip_4_shoes_empty);
    UI_BUTTONS(code_upbtn_level_up, code_btn_change_slot, code_btn_auto_equip, code_btn_remove_all_equip);

    using UnitDetailPanel::UnitDetailPanel;

    const std::map<EquipType, Handle<icon_base>> equipTypeIconDic{{EquipType::weapon, code_icon_equip_1_weapon},
                                                                  {EquipType::armor, code_icon_equip_2_armor},
                                                                  {EquipType::helmet, code_icon_equip_3_helmet},
                                                                  {EquipType::shoes, code_icon_equip_4_shoes}};
    const std::map<EquipType, Handle<icon_base>> equipEmptyIconDic{{EquipType::weapon, code_icon_equip_1_weapon_empty},
                                                                   {EquipType::armor, code_icon_equip_2_armor_empty},
                                                                   {EquipType::helmet, code_icon_equip_3_helmet_empty},
                                                                   {EquipType::shoes, code_icon_equip_4_shoes_empty}};

    void Refresh();
    void RefreshStatInfo() const;
    void RefreshEquipInfo();
    /// Whether a tap on the level-up button would raise the level.
    bool CanLevelUp() const;
    void OnClickItem(EquipType type, bool empty) const;
    /// The hero wears the whole record, however many pieces it holds.
    void EquipItem(const PacketUnitPtr& unit, Packet_Equip& piece) const;

private:
    void RefreshLevelUpButton() const;
    RewardList NextLevelCost() const;
    bool IsTooFarAhead() const;
    bool HasRedDot(EquipType type) const;
    PacketEquipPtr WornPiece(EquipType type) const;
    void EquipBestPiece(EquipType type) const;
};

} // namespace velmora
