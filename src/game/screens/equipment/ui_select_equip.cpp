/*
 * Lists the pieces that a hero may put into a slot and refreshes the windows around it. OpenFor
 * sets hero, current piece and slot type in turn, and Show then builds a row for each candidate
 * from that state. Once a piece has been put on, EquipItemServer updates or opens the item popup
 * and closes the list, and OnClosed refreshes the hero window and the popup with the same hero.
 */
#include "game/screens/equipment/ui_select_equip.h"

#include "engine/scene/Templates.h"
#include "game/data/EquipmentTables.h"
#include "game/data/UnitTables.h"
#include "game/record/UserData.h"
#include "game/screens/equipment/ui_equip_item_info.h"
#include "game/screens/hero/ui_unit_detail_menu.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"
#include "game/utility/SceneUtility.h"

namespace velmora {

ENGINE_COMPONENT(ui_select_equip);

void ui_select_equip::OpenFor(const PacketUnitPtr& unit, EquipType slot, const PacketEquipPtr& current) {
    const Handle<ui_select_equip> list = UIManager::Open<ui_select_equip>();
    list->ChangeUnitPacket(unit);
    list->ChangeEquipPacket(current);
    list->ChangeEquipFilter({slot});
    list->Show();
}

void ui_select_equip::Init(const UIWindowInfo&) {
    currentEquipSlot = std::make_shared<UISelectEquipInfo>(code_obj_select_equip_slot_current_break, this);
    currentEquipSlot->Refresh();
}

void ui_select_equip::OnClosed() {
    ui_unit_detail_menu::RefreshIfOpen(unitPacket);
    if (const Handle<ui_equip_item_info> popup = UIManager::Latest<ui_equip_item_info>())
        popup->ShowPiece(popup->equipPacket, unitPacket);
    ui_base::OnClosed();
}

void ui_select_equip::ChangeUnitPacket(PacketUnitPtr unit) {
    unitPacket = std::move(unit);
    classType = Require(Require(unitPacket).Data()).classType;
}

// The slot view exists only after Init, and the hero has to be set already, because the battle
// power is worked out for that hero.
void ui_select_equip::ChangeEquipPacket(PacketEquipPtr equip) {
    equipPacket = std::move(equip);
    currentEquipSlot->SetEquipPacket(equipPacket);
    currentEquipSlot->SetUnitPacket(unitPacket);
    currentEquipSlot->Refresh();
    if (equipPacket)
        currentEquipBattlePower = equipPacket->GetBattlePower(unitPacket.get()).gain;
}

void ui_select_equip::ChangeEquipFilter(const std::vector<EquipType>& filters) {
    for (const EquipType type : filters)
        if (std::ranges::count(filterEquipMasks, type) == 0)
            filterEquipMasks.push_back(type);
}

void ui_select_equip::Show() {
    // Rows are appended and the list is not cleared, so a second call would show each piece twice.
    // The battle power to compare with is set before a row refreshes.
    for (const PacketEquipPtr& piece : Candidates()) {
        const auto row =
            std::make_shared<UISelectEquipInfo>(VLUtility::CopyBeside(code_obj_select_equip_slot_template), this);
        row->SetUnitPacket(unitPacket);
        row->SetEquipPacket(piece);
        row->SetCompareBattlePower(currentEquipBattlePower);
        row->Refresh();
        equipItems.push_back(row);
    }
    code_obj_select_equip_slot_template->SetActive(false);
    code_obj_empty->SetActive(equipItems.empty());
    code_obj_select_equip_slot_current_break->SetActive(equipPacket != nullptr);
}

EquipList ui_select_equip::Candidates() const {
    EquipList pieces = UserData::MyUserData->user.equipmentManager.GetAllEquipments();
    // An empty filter matches no type, so ChangeEquipFilter must run first or nothing is left.
    std::erase_if(pieces, [this](const PacketEquipPtr& piece) {
        const EquipmentData& row = Require(piece->Data());
        return std::ranges::count(filterEquipMasks, row.equipmentType) == 0 || row.classType != classType ||
               piece->count <= 0 || piece->unitStrId == Require(unitPacket).strId;
    });
    // Tier decides and experience only breaks ties: tier 3 with 0 experience comes before tier 2
    // with 900. Pieces equal in both keep the manager's order.
    std::ranges::stable_sort(pieces, std::greater{},
                             [](const PacketEquipPtr& piece) { return std::pair(piece->Data()->tier, piece->exp); });
    return pieces;
}

void ui_select_equip::EquipItemServer(const PacketUnitPtr& unit, const PacketEquipPtr& equipItem) {
    ui_unit_detail_menu::RefreshIfOpen(unit);
    // An open popup moves on to the new piece. Without one, a popup is opened only for tiers below
    // kCampTier.
    if (const Handle<ui_equip_item_info> popup = UIManager::Latest<ui_equip_item_info>())
        popup->FollowEquip(equipItem, unitPacket);
    else if (Require(Require(equipItem).Data()).tier < Packet_Equip::kCampTier)
        UIManager::Open<ui_equip_item_info>()->ShowPiece(equipItem, unitPacket);
    SoundManager::Instance->PlaySound("equip_on");
    Close();
}

void ui_select_equip::OnClick_code_btn_close() {
    Close();
}

} // namespace velmora
