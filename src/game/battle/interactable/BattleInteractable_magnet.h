#pragma once

#include "game/battle/interactable/BattleInteractable.h"

namespace velmora {

class BouncePosition;

/// A drop of experience or coins: it bounces out, waits for a hero to come near, and flies to that hero.
class BattleInteractable_magnet : public BattleInteractable {
public:
    BattleInteractable_magnet(Battle& battle, const BattleInteractableData& row);

    void ManualUpdate(float deltaTime) override;
    void OnCollision(Unit& hero) override;

    /// Throws the drop in a random direction, the further the greater the radius.
    void SetSizeRadius(float sizeRadius);

private:
    bool IsBouncing() const;
    void Follow(float deltaTime);

    /// After this long it finds heroes however far they are.
    float autoMagnetTime_;
    Handle<BouncePosition> bouncePosition_;
    Vec3 spawnDirection_;
    Handle<Unit> followUnit_;
    float currentSpeed_ = 0;
};

} // namespace velmora
