/*
 * Computes a hero's battle power through a temporary UnitStatus built on the record, with the
 * flattened stats as extras.
 */
#include "game/record/RecordLinks.h"

#include "game/battle/unit/UnitStatus.h"
#include "game/record/Packet_Equip.h"

namespace velmora {

float RecordLinks::GetBattlePower(const Packet_Unit& hero, const FlattenedStats& extra) {
    return UnitStatus(hero).GetBattlePower(extra.atk, extra.mr, 0, extra.hp, extra.arm);
}

} // namespace velmora
