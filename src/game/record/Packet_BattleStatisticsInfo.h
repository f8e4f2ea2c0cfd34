#pragma once

#include "game/record/Packet_Unit.h"

namespace velmora {

/// What one unit did in one battle.
struct Packet_BattleStatisticsInfo {
    Packet_BattleStatisticsInfo() = default;
    Packet_BattleStatisticsInfo(std::string strId, TeamType teamType) : strId(std::move(strId)), teamType(teamType) {}
    Packet_BattleStatisticsInfo(const Packet_Unit& unit, TeamType teamType)
        : packetUnit(unit), strId(unit.strId), teamType(teamType) {}

    std::optional<Packet_Unit> packetUnit;
    std::string strId;
    TeamType teamType = TeamType::npc;
    int killCount = 0;
    double dealedDamage = 0, gotDamage = 0, healedAmount = 0;
    int ultUseCount = 0;

    ENGINE_FIELDS(packetUnit, strId, teamType, killCount, dealedDamage, gotDamage, healedAmount, ultUseCount);

    /// A record of nobody in particular that starts from the other's counters.
    static Packet_BattleStatisticsInfo CountersOf(const Packet_BattleStatisticsInfo& other);
    /// Zeroes the counters.
    void Init();
    /// Adds the other's counters, and nothing else of it.
    void Add(const Packet_BattleStatisticsInfo& other);
};

} // namespace velmora
