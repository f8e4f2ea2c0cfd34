/*
 * Moves a drop in two phases, chosen anew in each ManualUpdate: while its BouncePosition runs it
 * slides along `spawnDirection_`, and afterwards Follow looks for an ally and speeds up towards
 * it. Touching a hero finishes the interaction, but not before the bounce has ended. A drop
 * without a BouncePosition starts with following.
 */
#include "game/battle/interactable/BattleInteractable_magnet.h"

#include "engine/core/Random.h"
#include "game/battle/interactable/BouncePosition.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/BattleConfigData.h"
#include "game/data/Defines.h"
#include "game/data/StageTables.h"
#include "game/utility/Format.h"
#include "game/utility/VLRandom.h"

namespace velmora {
namespace {

constexpr float kDefaultMagnetTime = 5;
constexpr float kNearPull = 10;
constexpr float kFarPull = 99;
constexpr float kArrived = 0.1f;

} // namespace

BattleInteractable_magnet::BattleInteractable_magnet(Battle& battle, const BattleInteractableData& row)
    : BattleInteractable(battle, row),
      autoMagnetTime_(TryParse<float>(row.interactionValue).value_or(kDefaultMagnetTime)),
      bouncePosition_(gameObject->GetComponentInChildren<BouncePosition>()) {
    SetSizeRadius(row.sizeRadius);
}

void BattleInteractable_magnet::SetSizeRadius(float sizeRadius) {
    const BattleConfigData& config = BattleConfigData::Instance();
    const Vec3 direction = Euler(0, Random::Range(0.f, 360.f), 0) * kForward;
    // A radius of 2 draws between 2 and 4, so the throw is 1 to 2 times coinSpreadAmount.
    // ManualUpdate multiplies it by the row's radius once more.
    const float reach = VLRandom::Range(sizeRadius, sizeRadius + 2) * 0.5f;
    spawnDirection_ = direction * (reach * static_cast<float>(config.coinSpreadAmount));
    if (bouncePosition_)
        bouncePosition_->SetVelocityY(static_cast<float>(config.coinJumpAmount) * sizeRadius);
}

bool BattleInteractable_magnet::IsBouncing() const {
    return bouncePosition_ && !bouncePosition_->isFinished;
}

void BattleInteractable_magnet::ManualUpdate(float deltaTime) {
    BattleInteractable::ManualUpdate(deltaTime);
    if (IsFinished())
        return;
    if (IsBouncing())
        PlaceOnGround(*gameObject, gameObject->Position() + spawnDirection_ * (deltaTime * data->sizeRadius),
                      Defines::DefaultAreaMask);
    else
        Follow(deltaTime);
}

void BattleInteractable_magnet::Follow(float deltaTime) {
    const BattleConfigData& config = BattleConfigData::Instance();
    const Vec3 position = gameObject->Position();
    // A unit once found is kept; until then the search runs in each update. With the default of 5,
    // it reaches 10 while `sumTime` is below 5, and 99 from then on.
    if (!followUnit_) {
        followUnit_ =
            CheckNearBy(position, battle_->unitManager->allyUnitList, sumTime < autoMagnetTime_ ? kNearPull : kFarPull);
        currentSpeed_ = config.coinMinSpeed;
        if (!followUnit_)
            return;
    }
    Vec3 goal = followUnit_->Postion();
    // The drop keeps its own height, so the distance is measured on the ground plane.
    goal.y = position.y;
    const float distance = Distance(position, goal);
    // Beyond 10 the speed starts over in each update, so a far drop gathers speed only on the last
    // stretch.
    if (distance > kNearPull)
        currentSpeed_ = config.coinMinSpeed;
    currentSpeed_ = std::min(currentSpeed_ + config.coinAccelSpeed * deltaTime, config.coinMaxSpeed);
    SetPosition(MoveTowards(position, goal, currentSpeed_ * deltaTime));
    if (distance < kArrived)
        currentSpeed_ = 0;
}

void BattleInteractable_magnet::OnCollision(Unit&) {
    if (!IsBouncing() && !IsFinished())
        OnInteractionFinish();
}

} // namespace velmora
