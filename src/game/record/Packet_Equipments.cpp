/*
 * Stores equipment in reusable slots and converts it to and from JSON, keyed by sid, and a binary
 * stream. Both readers empty the store and add the pieces one by one, so a loaded store has no
 * gaps and its slot order is the reading order. Both writers go through Values(), which skips
 * freed slots.
 */
#include "game/record/Packet_Equipments.h"

#include "game/data/DM.h"
#include "game/data/EquipmentTables.h"
#include "game/utility/Format.h"
#include "game/utility/VLSerializer.h"

namespace velmora {

void EquipmentSlots::Add(PacketEquipPtr piece) {
    if (Find(Require(piece).sid))
        Fail("Two pieces of equipment have the sid {}", piece->sid);
    if (freeSlots_.empty()) {
        slots_.push_back(std::move(piece));
    } else {
        // Freed slots are reused last in, first out: after slots 1 and 3 are freed in that order,
        // the next piece takes 3 and the one after it 1.
        slots_[freeSlots_.back()] = std::move(piece);
        freeSlots_.pop_back();
    }
}

void EquipmentSlots::Remove(int sid) {
    if (const PacketEquipPtr piece = Find(sid)) {
        // The slot is emptied rather than erased, so the other pieces and the indexes in
        // freeSlots_ keep their places. An unknown sid changes nothing.
        const auto slot = std::ranges::find(slots_, piece);
        *slot = nullptr;
        freeSlots_.push_back(slot - slots_.begin());
    }
}

PacketEquipPtr EquipmentSlots::Find(int sid) const {
    for (const PacketEquipPtr& piece : slots_)
        if (piece && piece->sid == sid)
            return piece;
    return nullptr;
}

EquipList EquipmentSlots::Values() const {
    EquipList pieces = slots_;
    std::erase(pieces, nullptr);
    return pieces;
}

void EquipmentSlots::ReadJson(const JsonReader& in) {
    Clear();
    in.ForEachMember([this](std::string_view sid, const JsonReader& member) {
        const auto piece = std::make_shared<Packet_Equip>(member.As<Packet_Equip>());
        // The member's key decides the sid, whatever the value holds, and must be set before Add,
        // which checks it for duplicates.
        piece->sid = Parse<int>(sid);
        Add(piece);
    });
}

void EquipmentSlots::WriteJson(JsonWriter out) const {
    out.SetObject();
    for (const PacketEquipPtr& piece : Values())
        out.WriteMember(std::to_string(piece->sid), *piece);
}

// The order and width of these writes must match the reads in Deserialize, since the stream
// carries no field names.
void Packet_Equipments::Serialize(VLSerializer& stream) const {
    const EquipList pieces = equipmentDic.Values();
    stream.WriteInt32(dataVersion);
    stream.WriteInt32(equipIdSeed);
    stream.WriteInt32(static_cast<int>(pieces.size()));
    for (const PacketEquipPtr& piece : pieces) {
        const EquipmentData* row = piece->Data();
        if (!row)
            Fail("The equipment \"{}\" has no row, so it cannot be stored", piece->strId);
        stream.WriteInt32(row->id);
        stream.WriteInt32(piece->sid);
        stream.WriteInt32(piece->count);
        stream.WriteString(piece->unitStrId);
        stream.WriteDouble(piece->exp);
    }
}

void Packet_Equipments::Deserialize(VLSerializer& stream) {
    equipmentDic.Clear();
    dataVersion = stream.ReadInt32();
    equipIdSeed = stream.ReadInt32();
    for (int left = stream.ReadInt32(); left > 0; --left) {
        const int rowId = stream.ReadInt32();
        // The stream holds the row number, so the string id is taken back from the table, which
        // must be loaded by now.
        const EquipmentData* row = DM::Instance->equipmentData[rowId];
        if (!row)
            Fail("EquipmentData has no row number {}", rowId);
        const auto piece = std::make_shared<Packet_Equip>();
        piece->strId = row->strId;
        piece->sid = stream.ReadInt32();
        piece->count = stream.ReadInt32();
        piece->unitStrId = stream.ReadString();
        piece->exp = stream.ReadDouble();
        equipmentDic.Add(piece);
    }
}

} // namespace velmora
