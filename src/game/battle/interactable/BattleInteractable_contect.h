#pragma once

#include "game/battle/interactable/BattleInteractable.h"
#include "game/battle/interactable/BattleInteratableCostUI.h"

namespace velmora {

/// A thing that a hero uses by touching it, for a price in the gold earned in this battle.
class BattleInteractable_contect : public BattleInteractable {
public:
    BattleInteractable_contect(Battle& battle, const BattleInteractableData& row);

    void ManualUpdate(float deltaTime) override;
    void OnCollision(Unit& hero) override;

    bool IsCanInteract() const;

private:
    void OnRelease() override;

    float cost_;
    /// None for a thing that is free.
    std::optional<BattleInteratableCostUI> interatableCostUI_;
};

} // namespace velmora
