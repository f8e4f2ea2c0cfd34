/*
 * Shows one candidate piece for a hero and puts it on when the button is pressed. The setters only
 * store their values, so Refresh has to follow them; it draws the piece, its gain for the hero and
 * its present wearer. A press changes the equipment in the user's record, saves it, moves an open
 * item popup on to the new piece and closes the list.
 */
#include "game/screens/equipment/UISelectEquipInfo.h"

#include "game/data/Locale.h"
#include "game/data/UnitTables.h"
#include "game/record/UserData.h"
#include "game/screens/equipment/PieceIcon.h"
#include "game/screens/equipment/ui_equip_item_info.h"
#include "game/services/ResourceManager.h"
#include "game/ui/UIManager.h"

namespace velmora {

void UISelectEquipInfo::Refresh() {
    if (packetEquip) {
        code_icon_item->SetIconShowInfo(DescribePiece(packetEquip));
        code_text_current_equip_name->text = Locale::Get(packetEquip->strId);
        RefreshGain();
        RefreshWearer();
    }
    // Comes after RefreshWearer, which finds the wearer that decides the label.
    code_text_btn->text = Locale::Get(equippedUnitPacket ? "ui.change" : "ui.equip");
}

void UISelectEquipInfo::RefreshGain() const {
    // The gain is worked out for the hero of the list, not for the present wearer.
    const float gain = packetEquip->GetBattlePower(unitPacket.get()).gain;
    code_text_current_equip_battle_power->text = Format("{0:0}", gain);
    // With 120 to compare with, a gain of 150 shows the up arrow, 90 the down arrow and 120
    // neither. A negative value such as the default -1 turns both off.
    code_img_battle_power_up->Owner().SetActive(compareBattlePower >= 0 && gain > compareBattlePower);
    code_img_battle_power_down->Owner().SetActive(compareBattlePower >= 0 && gain < compareBattlePower);
}

void UISelectEquipInfo::RefreshWearer() {
    // Looked up anew on each refresh, so a piece that has lost its wearer also goes back to the
    // "equip" label.
    equippedUnitPacket = UserData::MyUserData->user.FindUnit(packetEquip->unitStrId);
    if (!equippedUnitPacket) {
        code_icon_equipped_hero->Owner().SetActive(false);
        return;
    }
    const auto info = std::make_shared<IconShowInfo>();
    info->grade = Require(equippedUnitPacket->Data()).grade;
    info->name = Locale::Get("unit." + equippedUnitPacket->strId);
    info->iconSprite = ResourceManager::GetSpriteFromIconFolder("Unit_short/" + equippedUnitPacket->strId);
    info->backSprite = ResourceManager::GetSpriteFromIconFolder(Format("ui/unit_bg_{0}", info->grade));
    info->starCount = ToInt(equippedUnitPacket->starType);
    info->level = equippedUnitPacket->level;
    code_icon_equipped_hero->SetIconShowInfo(info);
}

void UISelectEquipInfo::OnClick_code_btn_change() {
    if (!unitPacket) {
        Log::Error("unitPacket == null");
        return;
    }
    UserData& userData = *UserData::MyUserData;
    // The popup is given the record that Equip returns, which need not be the one that this row
    // holds.
    const PacketEquipPtr worn = userData.user.equipmentManager.Equip(Require(packetEquip).sid, unitPacket->strId);
    userData.SaveUserData();
    // The list may have been opened without the item popup, and then there is nothing to move on.
    if (const Handle<ui_equip_item_info> popup = UIManager::Latest<ui_equip_item_info>())
        popup->FollowEquip(worn, unitPacket);
    // Closing the list redraws the hero behind it.
    parent->Close();
}

} // namespace velmora
