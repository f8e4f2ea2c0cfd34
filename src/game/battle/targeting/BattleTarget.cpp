/*
 * Runs the target searches of a skill. Each function takes one of the skill's filter trees, fills
 * the shared list, lets a TargetSearch narrow it and reads the result from that list. The first
 * two return the front unit, so the order the filters leave matters. As the list is shared, a new
 * search overwrites the previous result, and two searches must not overlap.
 */
#include "game/battle/targeting/BattleTarget.h"

#include "game/battle/skill/BattleSkill.h"
#include "game/battle/targeting/TargetSearch.h"

namespace velmora::BattleTarget {
namespace {

/// Shared by every search, so that none allocates.
TargetSearch::Pool reusableList;

// Separates targets that are too far away from no targets at all. If an enemy filter leaves two
// units and nearest then finds both out of range, the reason is shortRange; if the enemy filter
// itself leaves nobody, it is cantFindTarget.
SkillUseableType ReasonFor(BattleTargetFilterType emptiedBy) {
    using enum BattleTargetFilterType;
    constexpr BattleTargetFilterType kByDistance[] = {nearest,         farthest,
                                                      inRange,         inRangeOfGameObject,
                                                      inRangeOfTarget, inRangeOfTargetExceptTarget,
                                                      inRangeOfLeader, randomInRange,
                                                      raondomInSector, allInSector,
                                                      inDonut,         inColliderObject};
    return std::ranges::count(kByDistance, emptiedBy) ? SkillUseableType::shortRange : SkillUseableType::cantFindTarget;
}

} // namespace

Unit* GetMoveSkillTargetUnit(Battle& battle, Unit& unit, ObjectHandle battleObject, BattleSkill& skill) {
    skill.ResetSkillParam();
    const BattleTargetFilter* root = skill.moveToUnitTargetFilter;
    if (!root)
        return nullptr;
    TargetSearch search(battle, unit, battleObject, skill, reusableList);
    search.FillFor(*root, false);
    // A null result means that no node emptied the list, so front() is valid.
    return search.GetByFilter(*root) ? nullptr : reusableList.front();
}

Unit* GetUseSkillTargetUnit(Battle& battle, Unit& unit, std::span<Unit* const> units, ObjectHandle battleObject,
                            BattleSkill& skill, SkillUseableType& cantFindTargetReason) {
    cantFindTargetReason = SkillUseableType::cantFindTarget;
    skill.ResetSkillParam();
    const BattleTargetFilter* root = skill.useSkillTargetFilter;
    if (!root)
        return nullptr;
    TargetSearch search(battle, unit, battleObject, skill, reusableList);
    if (units.empty())
        search.FillFor(*root, false);
    else
        reusableList.assign(units.begin(), units.end());

    const BattleTargetFilter* emptiedBy = search.GetByFilter(*root);
    if (!emptiedBy)
        return reusableList.front();
    cantFindTargetReason = ReasonFor(emptiedBy->filterType);
    return nullptr;
}

const std::vector<Unit*>* GetSubSkillTargetUnit(Battle& battle, Unit& unit, ObjectHandle battleObject,
                                                BattleSkill& skill, int filterIndex) {
    skill.ResetSkillParam();
    if (filterIndex < 0 || filterIndex >= std::ssize(skill.subSkillTargetFilter))
        return nullptr;
    const BattleTargetFilter& root = *skill.subSkillTargetFilter[filterIndex];
    TargetSearch search(battle, unit, battleObject, skill, reusableList);
    search.FillFor(root, true);
    // The emptying node does not matter here: an empty list is a valid answer, while null means
    // that the index has no filter.
    search.GetByFilter(root);
    return &reusableList;
}

} // namespace velmora::BattleTarget
