/*
 * Shows a piece, for a hero or on its own, and leads on to levelling, changing, taking off,
 * disassembling and resetting. The piece and the hero are plain fields, and changing them draws
 * nothing until Refresh runs; ShowPiece does all of it in one call. When the popup closes,
 * OnClosed brings the screens behind it up to date, so the actions here need not redraw them.
 */
#include "game/screens/equipment/ui_equip_item_info.h"

#include "engine/scene/Templates.h"
#include "game/data/EquipmentTables.h"
#include "game/data/Locale.h"
#include "game/record/UserData.h"
#include "game/screens/equipment/PieceIcon.h"
#include "game/screens/equipment/ui_equip_disassemble.h"
#include "game/screens/equipment/ui_equip_level_up_popup.h"
#include "game/screens/equipment/ui_inventory.h"
#include "game/screens/equipment/ui_select_equip.h"
#include "game/screens/hero/ui_unit_detail_menu.h"
#include "game/services/Numbers.h"
#include "game/services/ResourceManager.h"
#include "game/ui/UIManager.h"

namespace velmora {

ENGINE_COMPONENT(ui_equip_item_info);

void ui_equip_item_info::OnClosed() {
    ui_unit_detail_menu::RefreshIfOpen(unitPacket);
    // The inventory is rebuilt only if RefreshEquip has run, as looking at a piece changes nothing
    // in it.
    if (const Handle<ui_inventory> inventory = UIManager::Latest<ui_inventory>(); inventory && needRefreshInventoryUI)
        inventory->Refresh();
    ui_base::OnClosed();
}

void ui_equip_item_info::InitLevelUpOnly() {
    isLevelUpModeOnly = true;
    code_btn_change->Owner().SetActive(false);
    code_btn_unequip->Owner().SetActive(false);
}

void ui_equip_item_info::RefreshEquip(int newSid) {
    needRefreshInventoryUI = true;
    // A newSid of 42 switches to piece 42, while 0 fetches the present piece again. This draws
    // nothing, and the lookup may find no piece, a case that Refresh handles.
    const int sid = newSid > 0 ? newSid : Require(equipPacket).sid;
    equipPacket = UserData::MyUserData->user.equipmentManager.GetEquipmentByItemSid(sid);
}

void ui_equip_item_info::ShowPiece(PacketEquipPtr piece, PacketUnitPtr unit) {
    // Both are set before the refresh, because the battle power depends on the piece and the hero
    // together.
    ChangeEquipPacket(std::move(piece));
    ChangeUnitPacket(std::move(unit));
    Refresh();
}

void ui_equip_item_info::FollowEquip(const PacketEquipPtr& worn, const PacketUnitPtr& unit) {
    if (Require(Require(worn).Data()).tier == Packet_Equip::kCampTier)
        Close();
    else
        ShowPiece(worn, unit);
}

void ui_equip_item_info::Refresh() const {
    // Without a piece only the icon changes, to a placeholder; the texts and stat rows keep what
    // they showed.
    if (!equipPacket) {
        const auto nothing = std::make_shared<IconShowInfo>();
        nothing->iconSprite = ResourceManager::GetSpriteFromIconFolder("no");
        code_icon_equip->SetIconShowInfo(nothing);
        Log::Warning("code_icon_equip: {}", code_icon_equip->Owner().Path());
        return;
    }
    code_icon_equip->SetIconShowInfo(DescribePiece(equipPacket));
    code_text_item_name->text = Locale::Get(equipPacket->strId);
    code_text_item_desc->text = Locale::Get("ui." + equipPacket->strId + ".desc");
    code_obj_battle_power->SetActive(showBattlePower);
    // Whether the panel is shown and whether there is a hero are separate matters: with the flag
    // on but no hero, the panel appears with an empty value.
    code_text_equip_battle_power->text =
        unitPacket ? Numbers::FormatOnlyComma(equipPacket->GetBattlePower(unitPacket.get()).gain) : "";
    RefreshStats();
}

void ui_equip_item_info::RefreshStats() const {
    using enum EquipmentStatCategory;
    const std::tuple<EquipmentStatCategory, ObjectHandle, Handle<Text>> rows[] = {
        {MR, code_obj_mr, code_text_mr},    {ARM, code_obj_arm, code_text_arm},        {HP, code_obj_hp, code_text_hp},
        {ATK, code_obj_atk, code_text_atk}, {Critical, code_obj_crit, code_text_crit},
    };
    for (const auto& [category, row, text] : rows) {
        // Each row starts hidden, and comes back only if one of the piece's two stats has its
        // category and a value above 0. A piece with HP 300 and ATK 0 shows just the HP row.
        row->SetActive(false);
        for (const EquipmentStat& stat : {equipPacket->GetStat(0), equipPacket->GetStat(1)}) {
            if (stat.category != category || stat.value <= 0)
                continue;
            row->SetActive(true);
            text->text = Numbers::FormatOnlyComma(stat.value);
        }
    }
}

void ui_equip_item_info::TakeOff(Packet_Equip& equipItem) {
    // An empty unit id is what marks a piece as unworn. It is saved before closing, and OnClosed
    // then redraws the hero's open menu without the piece.
    equipItem.unitStrId.clear();
    UserData::MyUserData->SaveUserData();
    Close();
}

void ui_equip_item_info::OnClick_code_btn_close() {
    Close();
}

void ui_equip_item_info::OnClick_code_btn_unequip() {
    if (equipPacket)
        TakeOff(*equipPacket);
}

void ui_equip_item_info::OnClick_code_btn_level_up() {
    if (!equipPacket) {
        Log::Error("equipData is null!");
        return;
    }
    const Handle<ui_equip_level_up_popup> popup = UIManager::Open<ui_equip_level_up_popup>();
    popup->SetPacketUnit(unitPacket);
    // Opened from the inventory there is no hero, so the level-up popup is told to leave out the
    // battle power.
    popup->SetShowBattlePower(unitPacket != nullptr);
    popup->ChangeEquipPacket(equipPacket);
}

void ui_equip_item_info::OnClick_code_btn_change() {
    // This popup stays open under the list, because the chosen row calls FollowEquip on it to show
    // the new piece or to close it.
    ui_select_equip::OpenFor(unitPacket, Require(Require(equipPacket).Data()).equipmentType, equipPacket);
}

void ui_equip_item_info::OnClick_code_btn_equip_disassemble() {
    // The popup closes first, so it is not left open along with the disassemble screen.
    Close();
    ui_equip_disassemble::OpenIn(ui_equip_disassemble::Mode::Disassemble);
}

void ui_equip_item_info::OnClick_code_btn_equip_reset() {
    Close();
    ui_equip_disassemble::OpenIn(ui_equip_disassemble::Mode::Reset);
}

} // namespace velmora
