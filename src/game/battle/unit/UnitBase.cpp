/*
 * Resolves a unit's data rows from its record when the unit is built.
 */
#include "game/battle/unit/UnitBase.h"

#include "game/battle/Battle.h"
#include "game/battle/unit/UnitStatus.h"
#include "game/data/DM.h"
#include "game/data/UnitTables.h"

namespace velmora {

// Members initialise in declaration order, so each lookup reads the member set before it.
UnitBase::UnitBase(Battle& owner, std::shared_ptr<Packet_Unit> record)
    : battle(&owner), packetData(std::move(record)),
      unitData(DM::Instance->unitData.GetData(Require(packetData).strId)),
      unitTypeData(DM::Instance->unitTypeData[unitData->unitBattleType]) {}

UnitBase::~UnitBase() = default;

} // namespace velmora
