/*
 * Answers questions about one unit's growth from the grade tables and raises its stars and level.
 * The star limits depend on the grade in the unit's row, so they need an id that has one.
 */
#include "game/record/Packet_Unit.h"

#include "game/data/DM.h"
#include "game/data/GrowthTables.h"
#include "game/data/UnitTables.h"
#include "game/record/Amounts.h"
#include "game/record/Packet_User.h"

namespace velmora {

const UnitData* Packet_Unit::Data() const {
    return DM::Instance->unitData[strId];
}

bool Packet_Unit::IsMaxStar() const {
    return starType >= DM::Instance->gradeBaseData.GetMaxStar(Require(Data()).grade);
}

bool Packet_Unit::IsMaxHeroStar() const {
    return starType >= DM::Instance->gradeBaseData.GetMaxHeroStar(Require(Data()).grade);
}

void Packet_Unit::StarUp(int upCount) {
    int star = ToInt(starType);
    // The star is raised as a plain number, so callers must compare it with the limit themselves.
    AddClamped(star, upCount);
    starType = static_cast<StarType>(star);
}

void Packet_Unit::LevelUp(int upCount) {
    AddClamped(level, upCount);
}

int Packet_Unit::GetSoulStoneCount(const Packet_User& user) const {
    return user.GetInvenItemCount(SoulStoneId(strId));
}

} // namespace velmora
