#pragma once

#include <array>

#include "game/data/Enums.h"

namespace velmora {

struct EquipmentData;
struct EquipmentStat;
struct Packet_Unit;

/// The two stats of a piece, spread over the five that a hero has.
struct FlattenedStats {
    float hp = 0, atk = 0, arm = 0, mr = 0, critical = 0;

    bool operator==(const FlattenedStats&) const = default;
};

/// The battle power that wearing a piece adds, and the part of it owed to sharing the hero's camp. Orders by gain
/// first.
struct EquipBattlePower {
    float gain = 0, campBonus = 0;

    auto operator<=>(const EquipBattlePower&) const = default;
};

/// A stack of identical pieces of equipment, or one worn piece.
struct Packet_Equip {
    /// From this tier on a piece has a camp, and gives heroes of that camp more.
    static constexpr int kCampTier = 10;
    static constexpr float kCampBonus = 1.03f;

    Packet_Equip() = default;
    Packet_Equip(int sid, std::string strId, int count) : sid(sid), strId(std::move(strId)), count(count) {}

    int sid = -1;
    std::string strId;
    int count = 1;
    std::string unitStrId; ///< The wearer; empty for none.
    double exp = 0;

    ENGINE_FIELDS(sid, strId, count, unitStrId, exp);

    /// Null for an empty id; null, and logged, for one without a row.
    const EquipmentData* Data() const;
    int level() const;
    int MaxLevel() const;
    bool IsMaxLevel() const { return level() >= MaxLevel(); }
    CampType campType() const;
    bool IsWorn() const { return !unitStrId.empty(); }

    /// Whether this stack can absorb `equip`, which may itself be worn.
    bool AbleToMerge(const Packet_Equip& equip) const;
    bool IsSame(const Packet_Equip& equip) const { return this == &equip || (equip.sid >= 0 && equip.sid == sid); }

    FlattenedStats GetStatFlatten() const;
    FlattenedStats GetStatFlatten(int atLevel) const;
    EquipmentStat GetStat(int index) const;
    EquipmentStat GetStat(int atLevel, int index) const;
    EquipBattlePower GetBattlePower(const Packet_Unit* packetUnit) const;
    /// The gain at another level, without the camp bonus.
    float GetBattlePower(const Packet_Unit* packetUnit, int atLevel) const;
    /// The score that ranks pieces for the better-equipment hint. A level below 1 means the piece's own.
    float GetBattlePowerForRedDot(int atLevel) const;
    double GetTotalExp(bool isDisassemble) const;
    std::shared_ptr<Packet_Equip> Clone() const { return std::make_shared<Packet_Equip>(*this); }

    static int GetLockBitMask(const std::vector<bool>& lockArray);
    static std::array<bool, 4> GetLockArray(int lockBitMask);

private:
    mutable const EquipmentData* data_ = nullptr;
};

/// Screens keep a piece while the store merges it away.
using PacketEquipPtr = std::shared_ptr<Packet_Equip>;
using EquipList = std::vector<PacketEquipPtr>;

} // namespace velmora
