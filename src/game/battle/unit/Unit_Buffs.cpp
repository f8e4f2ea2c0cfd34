/*
 * Adds, merges and removes the battle actions on a unit, and answers questions about them. Actions
 * of style ChangeState live in changeState and all others in buff. AddBattleAction checks immunity
 * first, then either lists the action or folds it into an overlapping entry. Removal marks the
 * action to end, takes it off its list and recalculates the status. Because removal edits the
 * lists, the bulk removers never loop over the live list.
 */
#include "game/battle/unit/Unit.h"

#include "game/battle/BattleScreens.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/node/BattleSkillNode_BattleAction.h"
#include "game/data/BattleConfigData.h"

namespace velmora {
namespace {

constexpr float kLingeringStunTime = 99;
constexpr int kMostRemovedByType = 101;

BattleActionType TypeOfAction(const std::shared_ptr<Unit::ActionNode>& action) {
    return action->battleAction->battleActionType;
}

/// The entry that a new action would overlap.
Unit::ActionNode* FindOverlap(const Unit::ActionList& list, const Unit::ActionNode& action) {
    const BattleActionData& row = *action.battleAction;
    // These two kinds never merge, so such an action is listed as a separate entry.
    if (row.overlapAction == BattleActionOverlapAction::None || row.overlapAction == BattleActionOverlapAction::Replace)
        return nullptr;
    // ReplaceOnlyTime merges with an entry of the same type from any caster. The remaining kinds
    // also need the same caster, so two casters get an entry each.
    const bool fromAnyCaster = row.overlapAction == BattleActionOverlapAction::ReplaceOnlyTime;
    for (const auto& entry : list)
        if (TypeOfAction(entry) == row.battleActionType && (fromAnyCaster || entry->unitBase == action.unitBase))
            return entry.get();
    return nullptr;
}

/// Gives the action back, so that it outlives its removal; null when it was not listed.
std::shared_ptr<Unit::ActionNode> TakeAction(Unit::ActionList& list, const Unit::ActionNode& action) {
    // Matches by address, so another action with the same data is not taken by mistake.
    const auto found = std::ranges::find(list, &action, [](const auto& entry) { return entry.get(); });
    if (found == list.end())
        return nullptr;
    // The list may hold the last reference, so it is copied before the erase; otherwise the
    // caller's action could be destroyed while still in use.
    const std::shared_ptr<Unit::ActionNode> taken = *found;
    list.erase(found);
    return taken;
}

} // namespace

// Rebuilds a shared member on each call and returns a reference to it. The next call overwrites
// the result, so copy it before running code that may ask again.
const Unit::ActionList& Unit::UnlockedBuffs() const {
    unlockedBuffs_.clear();
    std::ranges::copy_if(buff, std::back_inserter(unlockedBuffs_),
                         [](const auto& action) { return action->battleAction->buffStyle != BuffStyle::Buff; });
    return unlockedBuffs_;
}

// Returns true only when the action became a new entry. False covers both a refusal and a merge
// into an earlier entry.
bool Unit::AddBattleAction(const std::shared_ptr<ActionNode>& action) {
    const BattleActionData& row = Require(action->battleAction);
    if (stunsLinger_ && row.battleActionType == BattleActionType::stun)
        action->playTimeLength = kLingeringStunTime;
    // One debuff_immune entry in buff is enough to turn away every Debuff. Other styles pass.
    if (row.buffStyle == BuffStyle::Debuff && std::ranges::count(buff, BattleActionType::debuff_immune, TypeOfAction))
        return false;
    // Has to come before OnActionApplied, which stores the current time for this very skill and
    // type and would make a first application look repeated.
    if (ResistsRepeatedCC(*action)) {
        action->playTimeLength = 0;
        return false;
    }

    ActionList& list = row.buffStyle == BuffStyle::ChangeState ? changeState : buff;
    ActionNode* earlier = FindOverlap(list, *action);
    if (!earlier) {
        action->stackCount = 1;
        list.push_back(action);
        OnActionApplied(*action);
        return true;
    }
    // The earlier entry is refreshed for every merging kind but Ignore, even when its stack is
    // already full.
    if (row.overlapAction != BattleActionOverlapAction::Ignore)
        earlier->Refresh();
    // The new action only raises the count, so it is ended at once. With maxOverlapCount 3 the
    // first action is listed with 1, the next two raise it to 2 and 3, and a fourth only
    // refreshes.
    if (row.overlapAction == BattleActionOverlapAction::AddCount) {
        action->playTimeLength = 0;
        action->SetNeedToEnd();
        if (earlier->stackCount < row.maxOverlapCount) {
            ++earlier->stackCount;
            OnActionApplied(*earlier);
        }
    }
    return false;
}

// The key is skill id plus CC type, so the same skill from a different caster is resisted too.
// With a window of 2 and a CC applied at 10, one at 11.5 is refused and one at 12 passes. A
// refusal does not extend the window.
bool Unit::ResistsRepeatedCC(const ActionNode& action) const {
    if (!action.battleActionCC || !action.skill)
        return false;
    const auto last = recentAppliedCCs_.find({action.skill->skillData->id, action.battleActionCC->ccType});
    return last != recentAppliedCCs_.end() &&
           Time::Now() - last->second < BattleConfigData::Instance().immuneSameSkillCC;
}

// Runs for new entries and for raised stacks. A plain refresh does not come here, so it leaves the
// CC window unchanged.
void Unit::OnActionApplied(ActionNode& action) {
    if (action.battleActionCC && action.skill)
        recentAppliedCCs_[{action.skill->skillData->id, action.battleActionCC->ccType}] = Time::Now();
    if (SceneUnitInfo* scene = Overlay(); scene && action.showSkillIcon && !action.battleAction->iconKey.empty())
        BattleScreens::AddBattleActionIcon(*scene, action);
}

bool Unit::RemoveBuff(ActionNode& action) {
    if (action.battleAction->buffStyle == BuffStyle::ChangeState)
        Log::Error("ChangeState isn't Buff/Debuff!!!");
    // The action is told to end even if it turns out not to be in buff.
    action.SetNeedToEnd();
    // Holding the result keeps the action alive for the icon call below.
    const std::shared_ptr<ActionNode> removed = TakeAction(buff, action);
    if (!removed)
        return false;
    if (SceneUnitInfo* scene = Overlay())
        BattleScreens::RemoveBattleActionIcon(*scene, action);
    // Must follow the removal, so that the totals are built without this action.
    unitStatus->RecalculateAll();
    return true;
}

void Unit::RemoveBuffByType(BattleActionType battleActionType) {
    // Each pass searches from the start, because RemoveBuff erases from buff and would invalidate
    // an iterator. The bound ends the loop after 101 removals at the latest.
    for (int removed = 0; removed < kMostRemovedByType; ++removed) {
        const auto found = std::ranges::find(buff, battleActionType, TypeOfAction);
        if (found == buff.end())
            return;
        RemoveBuff(**found);
    }
}

void Unit::RemoveAllBuffDebuff() {
    // Works on a copy, since RemoveBuff erases from buff during the loop.
    for (const auto& action : ActionList(buff))
        RemoveBuff(*action);
}

// The counterpart of RemoveBuff for changeState; it touches no icon and recalculates even when the
// action was not listed.
void Unit::RemoveChangeState(ActionNode& action) {
    if (action.battleAction->buffStyle != BuffStyle::ChangeState)
        Log::Error("{} isn't ChangeState!!!", action.battleAction->strId);
    action.SetNeedToEnd();
    TakeAction(changeState, action);
    unitStatus->RecalculateAll();
}

void Unit::RemoveAllChangeState() {
    for (const auto& action : ActionList(changeState))
        RemoveChangeState(*action);
}

// Compares uniqueType, not the battleActionType that the buff queries use.
bool Unit::IsChangeStateOn(BattleActionType changeStateType) const {
    return std::ranges::any_of(changeState,
                               [=](const auto& action) { return action->battleAction->uniqueType == changeStateType; });
}

bool Unit::IsHavingBattleActionTypeOnBuff(BattleActionType battleActionType) const {
    return std::ranges::count(GetVaildBuff(), battleActionType, TypeOfAction) > 0;
}

// Increases add up first and decreases then multiply the sum, so list order does not matter. Ups
// of 0.5 and 0.3 give 1.8, and a down of 0.5 makes that 0.9.
float Unit::GetAttackSpeedMul() const {
    const ActionList& buffs = GetVaildBuff();
    float mul = 1;
    for (const auto& action : buffs) {
        const BattleActionType type = TypeOfAction(action);
        // An increase of zero or less counts as 0.1.
        if (type == BattleActionType::atk_speed_up || type == BattleActionType::lars_atk_speed_up)
            mul += action->value1 > 0 ? action->value1 : 0.1f;
    }
    // A decrease of 1 or more counts as 0.9, so one entry leaves at least a tenth and the product
    // never reaches zero or turns negative.
    for (const auto& action : buffs)
        if (TypeOfAction(action) == BattleActionType::atk_speed_down)
            mul *= 1 - (action->value1 < 1 ? action->value1 : 0.9f);
    return Clamp(mul, 0.1f, 10.f);
}

} // namespace velmora
