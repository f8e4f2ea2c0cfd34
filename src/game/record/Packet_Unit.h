#pragma once

#include "game/data/Enums.h"

namespace velmora {

struct Packet_User;
struct UnitData;

/// A unit's growth: one of the player's heroes, or a monster as its wave spawns it.
struct Packet_Unit {
    Packet_Unit() = default;
    Packet_Unit(std::string strId, int level, StarType starType)
        : strId(std::move(strId)), level(level), starType(starType) {}

    std::string strId;
    int level = 0;
    StarType starType = StarType::s0; ///< `none` for a hero that is listed but not yet owned.
    int privateEquipStar = 0;
    int skillLevel = 1;

    ENGINE_FIELDS(strId, level, starType, privateEquipStar, skillLevel);

    /// Null, and logged, for an id without a row.
    const UnitData* Data() const;
    bool IsOwned() const { return starType != StarType::none; }
    bool IsMaxStar() const;
    bool IsMaxHeroStar() const;
    /// These apply no limits.
    void StarUp(int upCount);
    void LevelUp(int upCount);
    int GetSoulStoneCount(const Packet_User& user) const;
    std::shared_ptr<Packet_Unit> Clone() const { return std::make_shared<Packet_Unit>(*this); }
};

/// Screens and battles keep a hero while the record's list grows.
using PacketUnitPtr = std::shared_ptr<Packet_Unit>;

} // namespace velmora
