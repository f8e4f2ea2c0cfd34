/*
 * Each update drops finished objects, brings the in-range list up to date, deals heroes out again
 * if that list changed, and then steps what is left. Both lists share ownership of the objects,
 * while heroes are handled by raw pointers gathered afresh for each deal. An object that finishes
 * reports back through OnInteractionFinish, so its heroes get new work in the same frame and need
 * not wait for a change of range.
 */
#include "game/battle/interactable/BattleInteractAgent.h"

#include "game/battle/interactable/BattleInteractable_contect.h"
#include "game/battle/interactable/BattleInteractable_hit.h"
#include "game/battle/interactable/BattleInteractable_magnet.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/BattleConfigData.h"
#include "game/data/StageTables.h"

namespace velmora {
namespace {

std::shared_ptr<BattleInteractable> MakeInteractable(Battle& battle, const BattleInteractableData& data) {
    switch (data.interactionType) {
    case InteractionType::magnet: return std::make_shared<BattleInteractable_magnet>(battle, data);
    case InteractionType::contect: return std::make_shared<BattleInteractable_contect>(battle, data);
    case InteractionType::hit: return std::make_shared<BattleInteractable_hit>(battle, data);
    }
    Fail("interactable {} has the interaction type {}, which is not implemented", data.strId,
         EnumName(data.interactionType));
}

} // namespace

BattleInteractable& BattleInteractAgent::AddInteractable(const BattleInteractableData& data,
                                                         const BattleInteractable::Rows& rows, Vec3 pos) {
    // The reference is to the object itself and not to its slot in the list, so it stays good when
    // the list grows.
    BattleInteractable& added = *battleInteractableList_.emplace_back(MakeInteractable(battle_, data));
    for (const BattleInteractGroupData& row : rows)
        added.AddInteractionData(row);
    // The rows and the position must be in place before the trigger, as an onSpawn row may spawn
    // others at this object's position.
    added.SetPosition(pos);
    added.InvokeTrigger(InteractTriggerType::onSpawn);
    return added;
}

void BattleInteractAgent::Update(float deltaTime) {
    for (List* list : {&battleInteractableList_, &interactableInRangeList_})
        std::erase_if(*list, [](const auto& interactable) { return interactable->IsFinished(); });
    if (UpdateRange())
        LinkUnitWithInteractable();
    // An index stays valid if a step adds to the list, where an iterator might not.
    for (size_t i = 0; i < battleInteractableList_.size(); ++i)
        battleInteractableList_[i]->ManualUpdate(deltaTime);
}

bool BattleInteractAgent::UpdateRange() {
    const Vec3 centre = leaderObject_->Position();
    const float range = BattleConfigData::Instance().controlBattleAwareMaxDistance * battle_.awareRangeMul;
    bool changed = false;
    for (const auto& interactable : battleInteractableList_) {
        if (!interactable->IsNeedInteractingUnit())
            continue;
        const bool isNear = SqrLength(interactable->unit->Postion() - centre) < range * range;
        const auto listed = std::ranges::find(interactableInRangeList_, interactable);
        // Only a crossing of the edge counts: near but unlisted enters, far but listed leaves, and
        // the rest is skipped. With a range of 10, an object exactly 10 away is out.
        if (isNear == (listed != interactableInRangeList_.end()))
            continue;
        changed = true;
        if (isNear) {
            interactableInRangeList_.push_back(interactable);
        } else {
            interactableInRangeList_.erase(listed);
            interactable->DetachAllInteractUnit();
        }
    }
    return changed;
}

std::vector<Unit*> BattleInteractAgent::FreeHeroes() const {
    std::vector<Unit*> heroes;
    for (const UnitPtr& hero : battle_.unitManager->allyUnitList)
        if (hero->IsAlive() && !hero->interactTarget)
            heroes.push_back(hero.get());
    return heroes;
}

std::vector<BattleInteractable*> BattleInteractAgent::OpenTargets() const {
    std::vector<BattleInteractable*> targets;
    // An object can finish between two updates and still be listed here, so it is filtered out
    // before heroes are dealt.
    for (const auto& interactable : interactableInRangeList_)
        if (!interactable->IsFinished())
            targets.push_back(interactable.get());
    std::ranges::stable_sort(targets, {}, [](const auto* target) { return target->InteractUnitList().size(); });
    return targets;
}

void BattleInteractAgent::LinkUnitWithInteractable() {
    std::vector<BattleInteractable*> targets = OpenTargets();
    if (targets.empty())
        return;
    // An object that nobody works on takes heroes from the others.
    if (targets.front()->InteractUnitList().empty() && FreeHeroes().empty()) {
        // The targets are sorted by hero count, so the front one tells whether any is empty. With
        // three heroes on A and none on B, A keeps one, the new order is B, A, and the two freed
        // heroes go to B and A, which leaves two on A and one on B.
        for (BattleInteractable* target : targets)
            target->DetachAllUnitExceptOne();
        targets = OpenTargets();
    }
    size_t turn = 0;
    for (Unit* hero : FreeHeroes())
        targets[turn++ % targets.size()]->AttachInteractUnit(*hero);
}

void BattleInteractAgent::OnInteractionFinish(BattleInteractable& interactable) {
    // The heroes must be let go first, because only those without a target are dealt out.
    interactable.DetachAllInteractUnit();
    LinkUnitWithInteractable();
}

void BattleInteractAgent::Destroy() {
    // The main list is moved out before the walk, so a last trigger cannot change the vector being
    // walked.
    interactableInRangeList_.clear();
    for (const auto& interactable : std::exchange(battleInteractableList_, {}))
        if (!interactable->IsFinished())
            interactable->Destroy(false);
}

} // namespace velmora
