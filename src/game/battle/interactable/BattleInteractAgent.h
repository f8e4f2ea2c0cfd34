#pragma once

#include "game/battle/interactable/BattleInteractable.h"

namespace velmora {

/// Holds and steps a battle's interactables, and deals the heroes out over the hittable ones near the squad.
class BattleInteractAgent {
public:
    using List = std::vector<std::shared_ptr<BattleInteractable>>;

    BattleInteractAgent(Battle& battle, ObjectHandle leaderObject) : battle_(battle), leaderObject_(leaderObject) {}

    BattleInteractable& AddInteractable(const BattleInteractableData& data, const BattleInteractable::Rows& rows,
                                        Vec3 pos);
    void Update(float deltaTime);
    void LinkUnitWithInteractable();
    void OnInteractionFinish(BattleInteractable& interactable);
    void Destroy();

    /// In the order of their making.
    const List& BattleInteractableList() const { return battleInteractableList_; }
    const List& InteractableInRangeList() const { return interactableInRangeList_; }

private:
    /// True when something entered or left.
    bool UpdateRange();
    std::vector<Unit*> FreeHeroes() const;
    /// The unfinished ones in range, those with the fewest heroes first.
    std::vector<BattleInteractable*> OpenTargets() const;

    Battle& battle_;
    ObjectHandle leaderObject_;
    List battleInteractableList_;
    List interactableInRangeList_;
};

} // namespace velmora
