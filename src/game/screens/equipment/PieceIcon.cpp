/*
 * Builds the display record of an equipment piece from its data row and its own level and camp, so
 * that the screens share one look.
 */
#include "game/screens/equipment/PieceIcon.h"

#include "game/data/EquipmentTables.h"
#include "game/services/ResourceManager.h"
#include "game/utility/Format.h"

namespace velmora {

std::shared_ptr<IconShowInfo> DescribePiece(const PacketEquipPtr& piece) {
    const EquipmentData& row = Require(Require(piece).Data());
    const auto info = std::make_shared<IconShowInfo>();
    info->packetEquip = piece;
    info->iconSprite = ResourceManager::GetSpriteFromIconFolder(row.iconName);
    info->level = piece->level();
    info->classType = row.classType;
    info->attributeName = EnumName(piece->campType());
    SetIconTier(*info, row.tier);
    return info;
}

// Also called alone by DescribeItem, for stacks that have a tier but no equipment record behind
// them.
void SetIconTier(IconShowInfo& info, int tier) {
    info.equipTier = tier;
    info.backSprite = ResourceManager::GetSpriteFromIconFolder(Format("ui/equip_tier_bg_{0}", tier));
}

} // namespace velmora
