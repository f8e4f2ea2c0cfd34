#pragma once

#include "game/battle/targeting/BattleTargetFilter.h"

#include <span>

/// Every choice of a target. `battleObject` is the skill's scene object from which a search may measure.
namespace velmora::BattleTarget {

/// The unit to walk to, or null.
Unit* GetMoveSkillTargetUnit(Battle& battle, Unit& unit, ObjectHandle battleObject, BattleSkill& skill);

/// The unit to use the skill on, chosen from `units` unless that is empty. Without one, the reason says why.
Unit* GetUseSkillTargetUnit(Battle& battle, Unit& unit, std::span<Unit* const> units, ObjectHandle battleObject,
                            BattleSkill& skill, SkillUseableType& cantFindTargetReason);

/// The units that a sub-target filter leaves; null when the skill has no such filter. All searches share
/// the one list, so copy it before doing anything that may search again.
const std::vector<Unit*>* GetSubSkillTargetUnit(Battle& battle, Unit& unit, ObjectHandle battleObject,
                                                BattleSkill& skill, int filterIndex);

} // namespace velmora::BattleTarget
