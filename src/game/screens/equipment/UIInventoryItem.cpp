/*
 * Turns an item stack or an equipment piece into the display record of one list cell, and puts an
 * icon for it into whatever object the list lends the cell. The record lives as long as the cell,
 * while the icon exists only between OnAllocateObject and DeallocateObject. Both of these go
 * through RemoveIcon, so an object does not carry the icon of one entry over to the next.
 */
#include "game/screens/equipment/UIInventoryItem.h"

#include "game/data/DM.h"
#include "game/data/RewardTables.h"
#include "game/data/UnitTables.h"
#include "game/screens/equipment/PieceIcon.h"
#include "game/screens/equipment/ui_equip_item_info.h"
#include "game/services/ResourceManager.h"
#include "game/ui/UIManager.h"
#include "game/utility/Format.h"
#include "game/utility/StringExtensions.h"

namespace velmora {
namespace {

std::shared_ptr<IconShowInfo> DescribeItem(const Packet_Item& item) {
    const InvenItemData& row = Require(item.Data());
    const bool isSoulStone = item.strId.find("soulStone") != item.strId.npos;
    const auto info = std::make_shared<IconShowInfo>();
    // The copy keeps the stack as it is now, while a cell for equipment shares the live piece.
    info->packetItem = std::make_shared<Packet_Item>(item);
    info->iconSprite = ResourceManager::GetSpriteFromIconFolder(row.iconName);
    info->backSprite = ResourceManager::GetSpriteFromIconFolder(
        Format("ui.item_bg_{0}", isSoulStone ? GradeType::common : row.itemGrade));
    info->count = item.count;
    // A single soul stone still shows its 1; other items show a number from 2 up.
    info->showCount = isSoulStone || item.count > 1;
    info->grade = row.itemGrade;

    // The id without its prefix is the key of a unit, whose grade replaces that of the item:
    // "soulStone_abc" looks up "abc". An equipment item has its tier before the first underscore:
    // "t3_abc" gives "t3", then 3, and SetIconTier also replaces the backing chosen above.
    if (isSoulStone)
        info->grade = DM::Instance->unitData.GetData(StringExtensions::Replace(item.strId, "soulStone_", ""))->grade;
    else if (row.itemType == ItemType::equipmentPiece)
        SetIconTier(*info, Parse<int>(StringExtensions::Replace(row.strId.substr(0, row.strId.find('_')), "t", "")));
    return info;
}

} // namespace

bool UIInventoryItem::IsValid(const Packet_Item& item) {
    if (item.count <= 0)
        Log::Info("{} count is zero", item.ToString());
    return item.count > 0;
}

bool UIInventoryItem::IsValid(const Packet_Equip& piece) {
    // Only a negative sid counts as an error; worn pieces and empty stacks are ordinary and are
    // just left out.
    if (piece.sid < 0)
        Log::Error("sid of {} is invalid!!!", piece.strId);
    else if (piece.IsWorn())
        Log::Info("{} is equipped", piece.strId);
    else if (piece.count <= 0)
        Log::Info("{} count is zero", piece.strId);
    else
        return true;
    return false;
}

UIInventoryItem::UIInventoryItem(const Packet_Item& item) : iconShowInfo(DescribeItem(item)) {}

UIInventoryItem::UIInventoryItem(const PacketEquipPtr& piece) : iconShowInfo(DescribePiece(piece)) {
    iconShowInfo->count = piece->count;
    // The handler holds the piece by shared pointer, so the piece outlives the list that it came
    // from. No hero is passed, which leaves the popup without a battle power.
    iconShowInfo->onClickAction = [piece](Handle<icon_base>) {
        const Handle<ui_equip_item_info> popup = UIManager::Open<ui_equip_item_info>();
        popup->InitLevelUpOnly();
        popup->ShowPiece(piece, nullptr);
    };
}

void UIInventoryItem::OnAllocateObject(ObjectHandle object) {
    RecycledItem::OnAllocateObject(object);
    RemoveIcon();
    // An icon throws away the parts that it does not show, so the next entry in this object needs a fresh one.
    const char* templateName = iconShowInfo->packetEquip ? "code_icon_equip_template" : "code_icon_item_template";
    ui_base::FindTransByName(obj, templateName)->GetComponent<icon_base>()->Clone(iconShowInfo);
}

ObjectHandle UIInventoryItem::DeallocateObject() {
    // The icon has to go before the base class gives the object back for reuse.
    RemoveIcon();
    return RecycledItem::DeallocateObject();
}

void UIInventoryItem::RemoveIcon() const {
    // The handle is emptied as it is read, so a second call finds nothing to destroy.
    if (const Handle<icon_base> icon = std::exchange(iconShowInfo->icon, {}))
        DestroyNow(icon->Object());
}

} // namespace velmora
