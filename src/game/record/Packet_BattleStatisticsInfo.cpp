/*
 * Sums and clears the battle counters of a record, while its unit, id and team stay as they were.
 */
#include "game/record/Packet_BattleStatisticsInfo.h"

namespace velmora {

Packet_BattleStatisticsInfo Packet_BattleStatisticsInfo::CountersOf(const Packet_BattleStatisticsInfo& other) {
    // The new record keeps its defaults apart from the counters: no unit, an empty id and team
    // npc.
    Packet_BattleStatisticsInfo counters;
    counters.Add(other);
    return counters;
}

void Packet_BattleStatisticsInfo::Init() {
    killCount = ultUseCount = 0;
    dealedDamage = gotDamage = healedAmount = 0;
}

void Packet_BattleStatisticsInfo::Add(const Packet_BattleStatisticsInfo& other) {
    killCount += other.killCount;
    dealedDamage += other.dealedDamage;
    gotDamage += other.gotDamage;
    healedAmount += other.healedAmount;
    ultUseCount += other.ultUseCount;
}

} // namespace velmora
