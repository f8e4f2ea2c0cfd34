#pragma once

#include "game/record/Packet_User.h"
#include "game/ui/lists/RecyclingList.h"
#include "game/ui/widgets/icon_base.h"

namespace velmora {

/// One cell of the inventory: a stack of an item or of equipment, described once, as it was when the cell was made.
class UIInventoryItem : public RecycledItem {
public:
    /// Whether it belongs in the inventory; logs why not.
    static bool IsValid(const Packet_Item& item);
    static bool IsValid(const Packet_Equip& piece);

    explicit UIInventoryItem(const Packet_Item& item);
    explicit UIInventoryItem(const PacketEquipPtr& piece);

    void OnAllocateObject(ObjectHandle object) override;
    ObjectHandle DeallocateObject() override;

    /// Its `packetItem` or its `packetEquip` is set.
    const std::shared_ptr<IconShowInfo> iconShowInfo;

private:
    void RemoveIcon() const;
};

} // namespace velmora
