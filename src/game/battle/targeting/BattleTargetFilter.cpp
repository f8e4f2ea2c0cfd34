/*
 * Turns a filter's configured range into a distance for one searcher.
 */
#include "game/battle/targeting/BattleTargetFilter.h"

#include "game/battle/skill/BattleSkill.h"
#include "game/battle/unit/UnitStatus.h"

namespace velmora {

float BattleTargetFilter::GetRange1(const UnitStatus* status, const BattleSkill& skill) const {
    if (!status)
        return range1;
    const float base = isUseSkillParam ? skill.GetParamValue(range1ParamName, 0.f) : range1;
    // A base of 1.5 and an attackRange of 4 give 6; a fixed range stays 1.5.
    return isFixedRange ? base : base * (isSplash ? status->attackSplash : status->attackRange);
}

} // namespace velmora
