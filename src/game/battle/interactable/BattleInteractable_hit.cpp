/*
 * Counts down the blows an object can still take. The row's interaction value sets `hp`, or 5 when
 * it does not parse, and each OnHit takes one off until the interaction finishes.
 */
#include "game/battle/interactable/BattleInteractable_hit.h"

#include "game/battle/unit/Unit.h"
#include "game/data/BattleConfigData.h"
#include "game/data/StageTables.h"
#include "game/utility/Format.h"

namespace velmora {

BattleInteractable_hit::BattleInteractable_hit(Battle& battle, const BattleInteractableData& row)
    : BattleInteractable(battle, row), hp(TryParse<int>(row.interactionValue).value_or(5)) {}

float BattleInteractable_hit::CloseToHitDistance() const {
    return BattleConfigData::Instance().closeDistance_coinTree;
}

void BattleInteractable_hit::OnHit(Unit*) {
    if (IsFinished())
        return;
    // With `hp` at 2, the first blow fires onHit and the second finishes without firing it.
    if (--hp <= 0)
        OnInteractionFinish();
    else
        InvokeTrigger(InteractTriggerType::onHit);
}

void BattleInteractable_hit::StartHitDirecting(Unit& hero) {
    hero.StartDirectingSkill("control_battle_cut_tree");
}

} // namespace velmora
