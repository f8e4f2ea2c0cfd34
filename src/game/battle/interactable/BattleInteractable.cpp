/*
 * Carries a field object from its pool, through its frames, and back again. It ends in one of two
 * ways: a kind calls OnInteractionFinish when it is used, or ManualUpdate finds its lifetime
 * spent. Both set the finished flag and reach FinishAndDestroy, which hands the heroes back to the
 * agent and then destroys at once or through a routine. Destroy runs the last trigger and returns
 * the pooled object, so nothing may use the object after it.
 */
#include "game/battle/interactable/BattleInteractable.h"

#include "engine/physics/Collider.h"
#include "game/battle/FindPart.h"
#include "game/battle/interactable/BattleInteractAgent.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/StageTables.h"
#include "game/data/UnitTables.h"
#include "game/services/ResourceManager.h"
#include "game/services/VelmoraManager.h"

namespace velmora {
namespace {

constexpr float kDestroyDelay = 2;
constexpr float kSinkDelay = 1;
constexpr float kSinkTime = 0.5f;
constexpr float kSinkDepth = 2;
constexpr float kHitSlack = 0.5f;

} // namespace

BattleInteractable::BattleInteractable(Battle& battle, const BattleInteractableData& row)
    : data(&row), gameObject(ResourceManager::Instance->CreateInteractableObj(battle.Type(), row.prefabPath)),
      battle_(&battle), uiTop_(gameObject->FindDeep("UITop")), idleLook_(FindPart(gameObject, "code_obj_idle")),
      usedLook_(FindPart(gameObject, "code_obj_interact")) {
    // Labels hang on the root when the prefab has no part of that name, so uiTop_ can be used
    // without a check.
    if (!uiTop_)
        uiTop_ = gameObject;
    ShowUsed(false);

    unit = std::make_shared<Unit>(BattleUnitInfo(), battle, Unit::kNoInstanceId, TeamType::npc, nullptr, false,
                                  std::make_shared<Packet_Unit>("999_virtual", 1, StarType::s0),
                                  ResourceManager::CreateVirtualChildCat(gameObject), false);
    unit->interactable = this;
    unit->unitStatus->RecalculateAll();
}

BattleInteractable::~BattleInteractable() = default;

Unit* BattleInteractable::CheckNearBy(Vec3 objPos, std::span<const UnitPtr> toCheck, float range) {
    for (const UnitPtr& other : toCheck)
        if (SqrLength(other->Postion() - objPos) < range * range)
            return other.get();
    return nullptr;
}

Unit* BattleInteractable::CheckCollision(std::span<const UnitPtr> units) const {
    const std::vector<Handle<Collider>> colliders = gameObject->GetComponentsInChildren<Collider>();
    for (const UnitPtr& other : units)
        if (other->StandsOn(colliders))
            return other.get();
    return nullptr;
}

float BattleInteractable::CloseToHitDistance() const {
    return unit->unitStatus->sizeRadius;
}

bool BattleInteractable::IsCloseToHit(const Unit& hero) const {
    return Distance(unit->Postion(), hero.Postion()) < CloseToHitDistance() + unit->unitData->sizeRadius + kHitSlack;
}

void BattleInteractable::ManualUpdate(float deltaTime) {
    // Contact is tested before the lifetime, so a hero who arrives in the last frame still counts.
    // If the contact finishes the object, the check below keeps it from expiring as well.
    if (Unit* hero = CheckNearBy(gameObject->Position(), battle_->unitManager->allyUnitList, data->collisonRadius))
        OnCollision(*hero);
    if (data->lifeTime <= 0 || isFinished_)
        return;
    sumTime += deltaTime;
    // A lifetime of zero or less never runs out, and neither does any in an outField battle.
    // Expiry skips the used look and the onFinish rows.
    if (sumTime > data->lifeTime && battle_->Type() != BattleType::outField) {
        isFinished_ = true;
        FinishAndDestroy(false);
    }
}

void BattleInteractable::AttachInteractUnit(Unit& hero) {
    interactUnitList_.push_back(&hero);
    hero.SetInteractTarget(this);
}

void BattleInteractable::DetachInteractUnit(Unit& hero) {
    hero.SetInteractTarget(nullptr);
    std::erase(interactUnitList_, &hero);
}

void BattleInteractable::KeepInteractUnits(size_t count) {
    // Heroes leave from the back, so the longest attached stay: with three attached and a count of
    // 1, the third and then the second go. An entry whose unit no longer exists is dropped without
    // a call.
    for (; interactUnitList_.size() > count; interactUnitList_.pop_back())
        if (const Handle<Unit> hero = interactUnitList_.back())
            hero->SetInteractTarget(nullptr);
}

void BattleInteractable::ShowUsed(bool isUsed) {
    ShowPart(idleLook_, !isUsed);
    ShowPart(usedLook_, isUsed);
}

void BattleInteractable::OnInteractionFinish() {
    ShowUsed(true);
    // The flag has to be set before the trigger, which leads to the agent dealing heroes out
    // again; otherwise this object could be given some.
    isFinished_ = true;
    InvokeTrigger(InteractTriggerType::onFinish);
}

void BattleInteractable::FinishAndDestroy(bool isInteracted) {
    battle_->interactAgent->OnInteractionFinish(*this);
    if (data->destroyType == InteractDestroyType::immediate)
        Destroy(isInteracted);
    else
        VelmoraManager::Instance->StartRoutine(DestroyLater(shared_from_this(), isInteracted));
}

Routine BattleInteractable::DestroyLater(std::shared_ptr<BattleInteractable> self, bool isInteracted) {
    const bool sinks = self->data->destroyType == InteractDestroyType::sink;
    co_await Seconds(sinks ? kSinkDelay : kDestroyDelay);
    // The battle can end during any wait, so this is asked again after each one before the object
    // is touched.
    if (IsOver(self->battle_))
        co_return;

    const Vec3 top = self->gameObject->Position();
    // Runs only for the sinking kind: after a wait of 1 second it goes down 2 units in half a
    // second, so at 0.25 seconds it is 1 unit down. The other delayed kinds just wait 2 seconds.
    for (float elapsed = 0; sinks && elapsed < kSinkTime;) {
        elapsed += Time::Delta();
        self->SetPosition(Lerp(top, top - kUp * kSinkDepth, elapsed / kSinkTime));
        co_await NextFrame();
        if (IsOver(self->battle_))
            co_return;
    }
    self->Destroy(isInteracted);
}

void BattleInteractable::Destroy(bool isInteracted) {
    // The last rows run while the object is still held, since they may read its position or play
    // its animation. OnRelease likewise comes before the return, so that no label goes back to the
    // pool with it.
    InvokeTrigger(isInteracted ? InteractTriggerType::onDestory : InteractTriggerType::onDestoryByTime);
    // The object's next user brings its own hidden unit and label.
    unit->Vanish();
    OnRelease();
    ResourceManager::Instance->ReturnInteractableObj(battle_->Type(), data->prefabPath, gameObject);
}

} // namespace velmora
