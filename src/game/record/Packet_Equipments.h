#pragma once

#include "engine/core/Json.h"
#include "game/record/Packet_Equip.h"

namespace velmora {

class VLSerializer;

/// Pieces by sid. They sit in slots, and a new one takes the slot freed last. That order decides which stack absorbs a
/// merge and the bytes of a save, so it must not change.
class EquipmentSlots {
public:
    /// Throws for a sid that is already there.
    void Add(PacketEquipPtr piece);
    void Remove(int sid);
    void Clear() { *this = {}; }

    PacketEquipPtr Find(int sid) const;
    /// In slot order.
    EquipList Values() const;

    void ReadJson(const JsonReader& in);
    void WriteJson(JsonWriter out) const;

private:
    EquipList slots_;
    std::vector<size_t> freeSlots_;
};

/// The player's equipment, and its binary form, which names each piece by its row number.
struct Packet_Equipments {
    int dataVersion = 1;
    int equipIdSeed = 0; ///< The last sid handed out.
    EquipmentSlots equipmentDic;

    ENGINE_FIELDS(dataVersion, equipIdSeed, equipmentDic);

    /// Throws for a piece without a row.
    void Serialize(VLSerializer& stream) const;
    void Deserialize(VLSerializer& stream);
};

} // namespace velmora
