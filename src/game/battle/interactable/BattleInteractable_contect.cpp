/*
 * Sells an object's effects for gold on touch: a hero's contact takes the cost and finishes the
 * object, provided the battle has earned enough. The label shows each frame whether the cost can
 * be met.
 */
#include "game/battle/interactable/BattleInteractable_contect.h"

#include "game/battle/Battle.h"
#include "game/data/StageTables.h"
#include "game/services/ResourceManager.h"
#include "game/utility/Format.h"

namespace velmora {

BattleInteractable_contect::BattleInteractable_contect(Battle& battle, const BattleInteractableData& row)
    : BattleInteractable(battle, row), cost_(TryParse<float>(row.interactionValue).value_or(0)) {
    // A missing, unreadable or non-positive cost gets no label.
    if (cost_ <= 0)
        return;
    const ObjectHandle label = ResourceManager::Instance->CreateInteractableObj(battle.Type(), "ui_interactable");
    label->SetParent(uiTop_);
    label->SetLocalPosition(kZero);
    interatableCostUI_.emplace(label, cost_);
}

bool BattleInteractable_contect::IsCanInteract() const {
    return battle_->earnGold >= cost_;
}

void BattleInteractable_contect::ManualUpdate(float deltaTime) {
    BattleInteractable::ManualUpdate(deltaTime);
    if (interatableCostUI_)
        interatableCostUI_->ShowAffordable(IsCanInteract());
}

void BattleInteractable_contect::OnCollision(Unit&) {
    if (IsFinished() || !IsCanInteract())
        return;
    battle_->AddGold(-cost_);
    OnInteractionFinish();
    // The label goes at once, even if the object lingers before it is destroyed.
    OnRelease();
}

void BattleInteractable_contect::OnRelease() {
    if (interatableCostUI_)
        interatableCostUI_->Destroy();
    // Destroy calls this again, and the emptied optional makes that second call do nothing.
    interatableCostUI_.reset();
}

} // namespace velmora
