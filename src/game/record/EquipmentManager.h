#pragma once

#include "game/record/EquipBattlePowerSummary.h"
#include "game/record/GeneratedReward.h"
#include "game/record/Packet_Equipments.h"

namespace velmora {

struct Packet_User;
class UserData;

/// The player's equipment store. It stacks equal unworn pieces into one record and splits one off when it is put on or
/// levelled. Lists come in slot order, an unknown sid gives null, and saving is left to the caller.
class EquipmentManager {
public:
    static constexpr std::string_view classTypeHeader = "tmrhs";
    static constexpr std::string_view equipmentTypeHeader = "whas";
    /// By hero id. They are made on demand and never saved.
    static inline std::map<std::string, EquipBattlePowerSummary> equipBattlePowerSummary;

    /// Rebuilds the summary of every owned hero, and that of the unworn pieces.
    static void RefreshEquipmentBattlePower(const UserData& userData);

    /// The collection once more, as Base64 of its binary form. When it is not empty it wins on loading.
    std::string equipmentManagerData;
    Packet_Equipments equipments;

    ENGINE_FIELDS(equipmentManagerData, equipments);

    void Serialize();
    void Deserialize();
    std::vector<uint8_t> GetBlob() const;
    void SetBlob(const std::vector<uint8_t>& blob);
    void Clear();
    int NewSid();

    /// Ignores a reward that is not equipment.
    void Add(const GeneratedReward& reward);
    /// Both return the record that holds the piece after merging.
    PacketEquipPtr Add(std::string strId);
    PacketEquipPtr Add(PacketEquipPtr equip);
    void Remove(int sid, int count);
    PacketEquipPtr MergeItem(PacketEquipPtr mergeItem);
    /// One piece as a record of its own; a record of one piece is returned as it is.
    PacketEquipPtr SplitOneItem(PacketEquipPtr oldEquip);

    /// Returns the worn record. What the hero wore in that slot goes back to the store.
    PacketEquipPtr Equip(int sid, std::string unitStrId);
    /// Returns the record that was worn, which the merge may have emptied.
    PacketEquipPtr TakeOff(std::string_view unitStrId, EquipType equipType);
    /// Returns the record that holds the piece afterwards.
    PacketEquipPtr TakeOff(int sid);
    void UnequipAllUnit(std::string_view unitStrId);

    /// Moves experience from the player to one piece; null, changing nothing, when the player has too little.
    PacketEquipPtr Upgrade(Packet_User& user, int sid, double equipExp);
    void AdminSetAllLevel(int level);
    /// Sets the level of the highest piece of that id; false when there is none.
    bool AdminSetOne(std::string_view strId, int level);

    EquipList GetAllEquipments() const { return equipments.equipmentDic.Values(); }
    EquipList GetList() const { return GetAllEquipments(); }
    EquipList GetClientShowList() const { return GetAllEquipments(); }
    EquipList GetEquipmentsExceptAccessory() const { return GetAllEquipments(); }
    EquipList GetEquipments(EquipType equipType) const;
    EquipList GetEquipments(std::string_view strId) const;
    /// The unworn records of a class and slot.
    EquipList GetEquipables(ClassType classType, EquipType equipType) const;
    EquipList GetEquipmentsByUnitSid(std::string_view unitStrId) const;
    PacketEquipPtr GetEquipmentByItemSid(int itemSid) const;
    PacketEquipPtr GetEquipmentByUnitSid(std::string_view unitStrId, EquipType type) const;
    PacketEquipPtr GetEquippedItem(EquipType equipType, std::string_view unitStrId) const {
        return GetEquipmentByUnitSid(unitStrId, equipType);
    }
    int GetEquipItemCount() const;
    int GetEquipItemCount(std::string_view strId) const;
    /// Counts records, not pieces.
    int GetEquipItemCount(EquipType equipType) const;
    bool IsHaveEquipment(std::string_view itemId, int count) const { return GetEquipItemCount(itemId) >= count; }
    bool ExistEquippedItem() const;

private:
    void Remove(Packet_Equip& item, int count);
};

} // namespace velmora
