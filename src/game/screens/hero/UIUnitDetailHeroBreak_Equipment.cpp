/*
 * Fills the four equipment slots of the first hero tab and changes what the hero wears. The record
 * of who wears a piece is the piece's own unitStrId, so equipping writes the hero's id there and
 * taking off clears it. A refresh puts the worn piece into the slot's icon, and a later tap reads
 * it back from that icon. The two bulk buttons edit the pieces and save the user data once.
 */
#include "game/screens/hero/UIUnitDetailHeroBreak.h"

#include "game/data/EquipmentTables.h"
#include "game/data/UnitTables.h"
#include "game/record/UserData.h"
#include "game/screens/equipment/PieceIcon.h"
#include "game/screens/equipment/ui_equip_item_info.h"
#include "game/screens/equipment/ui_select_equip.h"
#include "game/services/ResourceManager.h"
#include "game/ui/UIManager.h"

namespace velmora {

void UIUnitDetailHeroBreak::RefreshEquipInfo() {
    for (const auto& [type, pieceIcon] : equipTypeIconDic) {
        const Handle<icon_base> emptyIcon = equipEmptyIconDic.at(type);
        const PacketEquipPtr piece = WornPiece(type);
        // An empty slot gets an info too, because the red dot and the tap action below are set on
        // it.
        const auto info = piece ? DescribePiece(piece) : std::make_shared<IconShowInfo>();
        if (!piece)
            info->iconSprite = ResourceManager::GetSpriteFromIconFolder("equipment.empty_" + EnumName(type));
        info->useRedDot = HasRedDot(type);
        info->onClickAction = [this, type, empty = !piece](Handle<icon_base>) { OnClickItem(type, empty); };

        (piece ? emptyIcon : pieceIcon)->Owner().SetActive(false);
        (piece ? pieceIcon : emptyIcon)->SetIconShowInfo(info);
    }
}

bool UIUnitDetailHeroBreak::HasRedDot(EquipType type) const {
    // A hero at s0 returns here, before the power summary is consulted.
    if (ShownHero().starType <= StarType::s0)
        return false;
    const auto& summaries = EquipmentManager::equipBattlePowerSummary;
    // The summary is shared and filled on demand: a hero missing from it triggers a recalculation
    // before the lookup, which expects an entry.
    if (!summaries.contains(ShownHero().strId))
        EquipmentManager::RefreshEquipmentBattlePower(*UserData::MyUserData);
    return summaries.at(ShownHero().strId).redDotSlots.at(ToInt(type));
}

PacketEquipPtr UIUnitDetailHeroBreak::WornPiece(EquipType type) const {
    return UserData::MyUserData->user.equipmentManager.GetEquippedItem(type, ShownHero().strId);
}

void UIUnitDetailHeroBreak::OnClickItem(EquipType type, bool empty) const {
    Log::Warning("OnClickItem {}: {}", ToInt(type), EnumName(type));
    const Handle<icon_base> pieceIcon = equipTypeIconDic.at(type);
    if (!pieceIcon) {
        Log::Error("equipTypeIconDic not initialized");
        return;
    }

    const PacketEquipPtr piece = !empty && pieceIcon->info ? pieceIcon->info->packetEquip : nullptr;
    // No piece opens the picker for this slot, a piece below kCampTier opens its info window, and
    // a piece of that tier or above ignores the tap.
    if (!piece) {
        ui_select_equip::OpenFor(parent->userUnitData, type);
    } else if (Require(piece->Data()).tier < Packet_Equip::kCampTier) {
        const Handle<ui_equip_item_info> popup = UIManager::Open<ui_equip_item_info>();
        popup->SetShowBattlePower(true);
        popup->ShowPiece(piece, parent->userUnitData);
    }
}

// Does not take off the piece worn before, so the caller frees the slot first, as EquipBestPiece
// does.
void UIUnitDetailHeroBreak::EquipItem(const PacketUnitPtr& unit, Packet_Equip& piece) const {
    piece.unitStrId = unit->strId;
    parent->ChangeUnitData(unit);
}

void UIUnitDetailHeroBreak::EquipBestPiece(EquipType type) const {
    const auto powerOf = [this](const PacketEquipPtr& piece) { return piece->GetBattlePower(&ShownHero()); };
    const EquipList candidates =
        UserData::MyUserData->user.equipmentManager.GetEquipables(Require(ShownHero().Data()).classType, type);
    // max_element returns the end iterator for an empty list, which must not be dereferenced.
    if (candidates.empty())
        return;

    const PacketEquipPtr best = *std::ranges::max_element(candidates, {}, powerOf);
    const PacketEquipPtr worn = WornPiece(type);
    // The gain must be strictly higher. With a worn gain of 120, a best of 120 changes nothing and
    // 121 replaces it; an empty slot counts as 0.
    if (powerOf(best).gain <= (worn ? powerOf(worn).gain : 0))
        return;
    if (worn)
        worn->unitStrId.clear();
    EquipItem(parent->userUnitData, *best);
}

void UIUnitDetailHeroBreak::OnClick_code_btn_auto_equip() {
    for (const auto& [type, icon] : equipTypeIconDic)
        EquipBestPiece(type);
    UserData::MyUserData->SaveUserData();
}

void UIUnitDetailHeroBreak::OnClick_code_btn_remove_all_equip() {
    for (const auto& piece : UserData::MyUserData->user.equipmentManager.GetEquipmentsByUnitSid(ShownHero().strId))
        piece->unitStrId.clear();
    UserData::MyUserData->SaveUserData();
    parent->ChangeUnitData(parent->userUnitData);
}

} // namespace velmora
