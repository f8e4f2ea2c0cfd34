/*
 * Fills in one unit's entry for a battle from the caller's values, except the boss flag, which
 * comes from the unit table by the packet's strId, so the packet must not be null.
 */
#include "game/battle/BattleInfo.h"

#include "game/data/DM.h"
#include "game/data/UnitTables.h"

namespace velmora {

void BattleUnitInfo::Init(std::shared_ptr<Packet_Unit> record, int seat, Vec3 position, float yaw, int expDrops,
                          float expEach, int coinDrops, float coinChance) {
    unitPacket = std::move(record);
    positionIndex = seat;
    pos = position;
    rotY = yaw;
    isBoss = DM::Instance->unitData.GetData(Require(unitPacket).strId)->isBoss;
    expDropAmount = expDrops;
    expPerDrop = expEach;
    coinDropAmount = coinDrops;
    coinDropChance = coinChance;
}

} // namespace velmora
