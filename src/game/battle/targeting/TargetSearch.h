#pragma once

#include "game/battle/targeting/BattleTargetFilter.h"

#include <span>

namespace velmora {

/// One walk of a filter tree over a list of candidates, and what each kind of filter does to that list.
class TargetSearch {
public:
    using Pool = std::vector<Unit*>;

    TargetSearch(Battle& battle, Unit& searcher, ObjectHandle battleObject, BattleSkill& skill, Pool& pool)
        : battle_(battle), searcher_(searcher), battleObject_(battleObject), skill_(skill), pool_(pool) {}

    /// Starts the list with everything that can be targeted, unless the root fills it by itself.
    void FillFor(const BattleTargetFilter& root, bool withInteractables);
    /// Returns the node that left the list empty, if one did.
    const BattleTargetFilter* GetByFilter(const BattleTargetFilter& root) { return Walk(root, root.depth); }

private:
    using Filter = const BattleTargetFilter&;

    const BattleTargetFilter* Walk(Filter filter, int depth);
    void Apply(Filter filter, bool isRoot);

    void AddTargetable(std::span<Unit* const> units);
    void AddInteractables();
    void KeepSide(Filter filter, bool allies, bool isRoot);
    /// The list becomes that unit alone, or empty.
    void Choose(Unit* unit);
    /// Likewise, by `pick`, but only when there are several to choose from.
    template <class Pick> void PickOne(Pick pick);

    float Range(Filter filter) const;
    void KeepWithin(Vec3 centre, float range);
    void KeepNearTarget(Filter filter);
    void KeepNearLeader(Filter filter);
    void KeepInCollider(Filter filter);
    void KeepHaving(BuffStyle style);
    /// True when nobody is left.
    bool RemoveUnhurt();
    void RemoveExcepted(bool resetsWhenEmpty);

    Unit* Nearest(Filter filter) const;
    Unit* Farthest() const;
    Unit* LowestHp() const;
    Unit* NearestToEnemy() const;
    /// How far the unit's edge is beyond the filter's range.
    float Overshoot(Filter filter, const Unit& unit) const;
    void PickNearest3(Filter filter);
    void PickLowestTwo(bool keepsLowest);

    Battle& battle_;
    Unit& searcher_;
    ObjectHandle battleObject_;
    BattleSkill& skill_;
    Pool& pool_;
};

} // namespace velmora
