#pragma once

#include "game/battle/interactable/BattleInteractable.h"

namespace velmora {

/// A pot or a tree, which heroes walk up to and hit a set number of times.
class BattleInteractable_hit : public BattleInteractable {
public:
    BattleInteractable_hit(Battle& battle, const BattleInteractableData& row);

    bool IsNeedInteractingUnit() const override { return true; }
    float CloseToHitDistance() const override;
    void OnHit(Unit* attacker) override;
    void StartHitDirecting(Unit& hero) override;

    /// The blows that it will still take.
    int hp;
};

} // namespace velmora
