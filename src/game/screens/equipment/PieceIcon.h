#pragma once

#include "game/record/Packet_Equip.h"
#include "game/ui/widgets/icon_base.h"

namespace velmora {

/// How every screen shows a piece of equipment: picture, tier, level, class and camp, but no count.
std::shared_ptr<IconShowInfo> DescribePiece(const PacketEquipPtr& piece);
/// Gives an icon the label and the backing of a tier.
void SetIconTier(IconShowInfo& info, int tier);

} // namespace velmora
