/*
 * Narrows one list of units in place, filter by filter, until a node empties it or the tree ends.
 * FillFor starts the list, Walk visits the nodes depth first, and Apply turns each filter type
 * into a change of the list, so the order of the nodes matters. The list belongs to the caller,
 * who reads the result from it after the walk. Range checks add a unit's sizeRadius, so that its
 * edge counts and not its centre.
 */
#include "game/battle/targeting/TargetSearch.h"

#include "engine/physics/Collider.h"
#include "game/battle/interactable/BattleInteractAgent.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/skill/node/BattleSkillNode_BattleAction.h"
#include "game/battle/skill/node/BattleSkillNode_Collider.h"
#include "game/battle/skill/script/SkillScript.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/BattleConfigData.h"
#include "game/data/StageTables.h"
#include "game/data/UnitTables.h"
#include "game/utility/VLUtility_Random.h"

namespace velmora {
namespace {

// Slightly below 1, so that a rounding error in hpPercent does not make a full unit count as hurt.
constexpr float kFullHp = 0.99999f;

// Sets the height to 0, so that an object in the air measures from the point below it.
Vec3 OnFloor(Vec3 position) {
    return {position.x, 0, position.z};
}

/// The first of the units with the highest value.
Unit* HighestBy(const TargetSearch::Pool& pool, float UnitStatus::*stat) {
    return std::ranges::max(pool, {}, [stat](const Unit* unit) { return (*unit->unitStatus).*stat; });
}

} // namespace

void TargetSearch::FillFor(const BattleTargetFilter& root, bool withInteractables) {
    pool_.clear();
    // KeepSide takes an empty list at the root as its cue to load the right side, so the list must
    // stay empty here.
    if (root.filterType == BattleTargetFilterType::ally || root.filterType == BattleTargetFilterType::enemy)
        return;
    AddTargetable(battle_.unitManager->allUnitArray);
    if (withInteractables)
        AddInteractables();
}

const BattleTargetFilter* TargetSearch::Walk(Filter filter, int depth) {
    // Only depth 0 counts as the root, and GetByFilter starts from the root's own depth field.
    Apply(filter, depth == 0);
    if (pool_.empty())
        return &filter;
    // The loop binds references, so the returned pointer leads into the skill's own tree and stays
    // valid as long as that does. The first node to empty the list ends the whole walk, and later
    // siblings do not run.
    for (Filter child : filter.children)
        if (const BattleTargetFilter* emptiedBy = Walk(child, depth + 1))
            return emptiedBy;
    return nullptr;
}

template <class Pick> void TargetSearch::PickOne(Pick pick) {
    // A lone candidate stays without `pick` being called, so the filters that test a distance
    // inside `pick` do not test it.
    if (pool_.size() >= 2)
        Choose(pick());
}

void TargetSearch::Apply(Filter filter, bool isRoot) {
    using enum BattleTargetFilterType;
    switch (filter.filterType) {
    case ally: return KeepSide(filter, true, isRoot);
    case enemy: return KeepSide(filter, false, isRoot);
    case self: return Choose(&searcher_);
    case exceptSelf: std::erase(pool_, skill_.unitBase.Get()); return;

    // Does not go through PickOne, so even a lone unit must be in range.
    case nearest: return Choose(Nearest(filter));
    case nearest3: return PickNearest3(filter);
    case farthest: return PickOne([&] { return Farthest(); });
    case farthestInDistance:
        // Only the farthest unit is tested: if it is out of range, the list empties and no closer
        // unit takes its place. A unit whose edge lies exactly at the range fails here, while
        // lowestHpInDistance accepts it.
        return PickOne([&] {
            Unit* unit = Farthest();
            return Overshoot(filter, *unit) < 0 ? unit : nullptr;
        });
    case nearestToEnemy: return PickOne([&] { return NearestToEnemy(); });

    case inRange: return KeepWithin(searcher_.Postion(), Range(filter));
    case inRangeOfGameObject:
        return battleObject_ ? KeepWithin(OnFloor(battleObject_->Position()), Range(filter)) : pool_.clear();
    case inRangeOfTarget:
    case inRangeOfTargetExceptTarget: return KeepNearTarget(filter);
    case inRangeOfLeader: return KeepNearLeader(filter);
    case inColliderObject: return KeepInCollider(filter);
    case randomCount: pool_ = VLUtility::RandomPicks(pool_, filter.maxFilterCount); return;

    case lowestHp: return PickOne([&] { return LowestHp(); });
    case lowestHp2: return PickLowestTwo(true);
    case lowestHp2nd: return PickLowestTwo(false);
    case lowestHpInDistance:
        return PickOne([&] {
            Unit* unit = LowestHp();
            return Overshoot(filter, *unit) <= 0 ? unit : nullptr;
        });
    case highestHp: return PickOne([&] { return HighestBy(pool_, &UnitStatus::hp); });
    case bestAtk: return PickOne([&] { return HighestBy(pool_, &UnitStatus::atk); });
    case exceptFullHp: RemoveUnhurt(); return;
    case exceptFullHpOrNearestEnemy:
    case exceptFullHpOrFarthestAlly:
        // When everyone is at full health, the search starts again from a copy of all units, cut
        // down to one side. Three allies at full health thus lead to the farthest ally, or under
        // the other type to the nearest enemy in range.
        if (RemoveUnhurt()) {
            const bool amongAllies = filter.filterType == exceptFullHpOrFarthestAlly;
            pool_ = battle_.unitManager->allUnitArray;
            KeepSide(filter, amongAllies, isRoot);
            amongAllies ? PickOne([&] { return Farthest(); }) : Choose(Nearest(filter));
        }
        return;

    case exceptByCustomSetting: return RemoveExcepted(false);
    case exceptByCustomSettingResetOnNoTarget: return RemoveExcepted(true);
    case resetExceptOnNoTarget:
        if (pool_.empty() && skill_.skillScript)
            skill_.skillScript->ClearExceptUnits();
        return;
    case havingDebuff: return KeepHaving(BuffStyle::Debuff);
    case havingBuff: return KeepHaving(BuffStyle::Buff);

    // Skill files may name these, and they let everyone through.
    case parent:
    case child:
    case randomInRange:
    case raondomInSector:
    case allInSector:
    case inDonut: return;
    }
}

void TargetSearch::AddTargetable(std::span<Unit* const> units) {
    for (Unit* unit : units)
        if (unit->unitData->isTargetable)
            pool_.push_back(unit);
}

void TargetSearch::AddInteractables() {
    if (!searcher_.IsPlayerTeam() || !battle_.interactAgent)
        return;
    for (const auto& interactable : battle_.interactAgent->BattleInteractableList())
        if (interactable->data->isCanUseSkill && interactable->unit->IsAlive())
            pool_.push_back(interactable->unit.get());
}

void TargetSearch::KeepSide(Filter filter, bool allies, bool isRoot) {
    // A living taunter replaces the whole list, whichever side the filter asks for. Later nodes
    // still apply to it.
    if (Unit* taunter = searcher_.unitStateInfo.tauntUnitBase.Get(); taunter && taunter->IsAlive())
        return Choose(taunter);

    const bool findsSubTargets = filter.targetType == BattleTargetType::findSkillSubTarget;
    if (isRoot && pool_.empty()) {
        const UnitManager& units = *battle_.unitManager;
        // The arrays are named from the player's point of view. For a searcher on the enemy team
        // that looks for enemies, both sides of the comparison are false, which selects
        // allyUnitArray.
        AddTargetable(allies == searcher_.IsPlayerTeam() ? units.allyUnitArray : units.enemyUnitArray);
        if (!allies && findsSubTargets)
            AddInteractables();
        return;
    }
    // On a list that already has units, removes the wrong side. Allies that cannot be targeted by
    // ally skills go too, except in a sub-target search.
    std::erase_if(pool_, [&](const Unit* unit) {
        return (unit->teamType == searcher_.teamType) != allies ||
               (allies && !findsSubTargets && unit->IsCantUseSkillTargetByAlly());
    });
}

void TargetSearch::Choose(Unit* unit) {
    // Null gives a count of 0, so a null pointer never enters the list.
    pool_.assign(unit ? 1 : 0, unit);
}

float TargetSearch::Range(Filter filter) const {
    return filter.GetRange1(searcher_.unitStatus.get(), skill_);
}

void TargetSearch::KeepWithin(Vec3 centre, float range) {
    std::erase_if(pool_, [&](const Unit* unit) {
        // With a range of 5 and a sizeRadius of 0.5, a unit at 5.5 stays and one at 5.6 goes.
        return Distance(unit->Postion(), centre) > range + unit->unitStatus->sizeRadius;
    });
}

void TargetSearch::KeepNearTarget(Filter filter) {
    Unit* target = skill_.targetUnitBase.Get();
    if (!target || pool_.empty())
        return pool_.clear();
    const bool keepsTarget = filter.filterType == BattleTargetFilterType::inRangeOfTarget;
    const float range = Range(filter);
    // A range of 0 means the target alone, even if it was not among the candidates.
    if (keepsTarget && range == 0)
        return Choose(target);
    KeepWithin(OnFloor(target->Postion()), range);
    if (!keepsTarget)
        std::erase(pool_, searcher_.targetUnitBase.Get());
}

void TargetSearch::KeepNearLeader(Filter filter) {
    const BattleConfigData& config = BattleConfigData::Instance();
    // Searchers outside the player's team measure from themselves, and the configured sight caps
    // the filter's range.
    if (!searcher_.IsPlayerTeam()) {
        const float sight = battle_.Type() == BattleType::outField ? config.outFieldBattleEnemyAwareMaxDistance
                                                                   : config.controlBattleEnemyAwareMaxDistance;
        return KeepWithin(searcher_.Postion(), std::min(Range(filter), sight));
    }
    if (!battle_.leader)
        return pool_.clear();
    // With a configured distance of 8, an attackRange of 10 and a multiplier of 1.5, sight is 15,
    // which caps a filter range of 999 at 15.
    const float sight =
        std::max(config.controlBattleAwareMaxDistance, searcher_.unitStatus->attackRange) * battle_.awareRangeMul;
    KeepWithin(battle_.leader->Postion(), std::min(Range(filter), sight));
}

void TargetSearch::KeepInCollider(Filter filter) {
    std::vector<Handle<Collider>> colliders;
    // Several nodes may answer to the name, so their colliders are gathered once, before the units
    // are tested.
    for (const BattleSkillNode_Collider* node : battle_.skillNodeManager->GetColliderNode(skill_, filter.colliderName))
        colliders.insert(colliders.end(), node->colliders.begin(), node->colliders.end());
    std::erase_if(pool_, [&](const Unit* unit) { return !unit->StandsOn(colliders); });
}

void TargetSearch::KeepHaving(BuffStyle style) {
    std::erase_if(pool_, [style](const Unit* unit) {
        // One buff of the style is enough to stay; a unit without buffs goes.
        return std::ranges::none_of(unit->buff,
                                    [style](const auto& action) { return action->battleAction->buffStyle == style; });
    });
}

bool TargetSearch::RemoveUnhurt() {
    std::erase_if(pool_, [](const Unit* unit) { return unit->unitStatus->hpPercent() >= kFullHp; });
    return pool_.empty();
}

void TargetSearch::RemoveExcepted(bool resetsWhenEmpty) {
    SkillScript* script = skill_.skillScript.get();
    if (!script)
        return;
    const auto isExcepted = [script](Unit* unit) {
        return std::ranges::count(script->targetExceptList, Handle<Unit>(unit)) > 0;
    };
    // Must come before the erase, which reads the same list: if both of two candidates are
    // excepted, the list is cleared and both stay.
    if (resetsWhenEmpty && std::ranges::all_of(pool_, isExcepted))
        script->ClearExceptUnits();
    std::erase_if(pool_, isExcepted);
}

// One pass over even a thousand candidates is over before a parallel job would have started.
Unit* TargetSearch::Nearest(Filter filter) const {
    const Vec3 centre = searcher_.Postion();
    const float range = Range(filter);
    Unit* best = nullptr;
    float bestSqrDistance = std::numeric_limits<float>::max();
    for (Unit* unit : pool_) {
        // Height is ignored, and squares are compared to spare the square root. On a tie the
        // earlier unit wins.
        const float sqrDistance = SqrLength(OnFloor(unit->Postion() - centre));
        if (sqrDistance >= bestSqrDistance)
            continue;
        const float radius = unit->unitStatus->sizeRadius;
        // This is (range + radius) squared, written out: a range of 5 and a radius of 1 give 1 +
        // 25 + 10 = 36, so the unit must be closer than 6. A unit that fails does not become the
        // best, so a larger one farther away can still win.
        if (sqrDistance < radius * radius + (range * range + radius * 2 * range)) {
            best = unit;
            bestSqrDistance = sqrDistance;
        }
    }
    return best;
}

Unit* TargetSearch::Farthest() const {
    const Vec3 centre = searcher_.Postion();
    Unit* best = nullptr;
    float bestDistance = 0;
    for (Unit* unit : pool_) {
        const float distance = Distance(unit->Postion(), centre);
        if (!best || bestDistance < distance + unit->unitStatus->sizeRadius) {
            best = unit;
            bestDistance = distance;
        }
    }
    return best;
}

Unit* TargetSearch::LowestHp() const {
    // Needs a list that is not empty, as std::ranges::min has no result for an empty one. On a tie
    // the first unit wins.
    return std::ranges::min(pool_, {}, [](const Unit* unit) { return unit->unitStatus->hpPercent(); });
}

Unit* TargetSearch::NearestToEnemy() const {
    const UnitManager& units = *battle_.unitManager;
    Unit* best = nullptr;
    float bestSqrDistance = 0;
    for (Unit* unit : pool_) {
        // Compares each candidate with each foe of the searcher's team and keeps the candidate of
        // the closest pair. Without foes the result is null, and Choose then empties the list.
        for (const Unit* foe : searcher_.teamType == TeamType::enemy ? units.allyUnitArray : units.enemyUnitArray) {
            const float sqrDistance = SqrLength(foe->Postion() - unit->Postion());
            if (!best || sqrDistance < bestSqrDistance) {
                best = unit;
                bestSqrDistance = sqrDistance;
            }
        }
    }
    return best;
}

float TargetSearch::Overshoot(Filter filter, const Unit& unit) const {
    // Negative inside the range: a distance of 7, a range of 5 and a radius of 1 give 1, while a
    // distance of 4 gives -2.
    return Distance(unit.Postion(), searcher_.Postion()) - (Range(filter) + unit.unitStatus->sizeRadius);
}

void TargetSearch::PickNearest3(Filter filter) {
    if (pool_.size() < 2)
        return;
    std::array<Unit*, 3> picks{};
    size_t count = 0;
    // Each pick leaves the list, so that the next call finds the next nearest. The loop stops at
    // three picks or when nobody left is in range, and the picks then form the new list, nearest
    // first.
    while (count < picks.size() && (picks[count] = Nearest(filter)))
        std::erase(pool_, picks[count++]);
    pool_.assign(picks.begin(), picks.begin() + count);
}

void TargetSearch::PickLowestTwo(bool keepsLowest) {
    // With two candidates or fewer, both variants settle for the lowest.
    if (pool_.size() < 3)
        return PickOne([&] { return LowestHp(); });
    Unit* lowest = LowestHp();
    // The lowest is set aside so that the second call finds the runner-up. Health shares of 0.2,
    // 0.5 and 0.9 leave 0.2 and 0.5 with keepsLowest, and 0.5 alone without it.
    std::erase(pool_, lowest);
    Choose(LowestHp());
    if (keepsLowest)
        pool_.insert(pool_.begin(), lowest);
}

} // namespace velmora
