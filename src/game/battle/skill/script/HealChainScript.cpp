/*
 * Offers two walks over the units of a skill's first sub-target filter. OnTrigger takes one unit
 * per trigger, by health, from a pool that it keeps between triggers; GetOrderedTargets builds a
 * whole chain at once, by distance, and touches no script state. Both take units out of their pool
 * with TakeLowest, so none is picked twice.
 */
#include "game/battle/skill/script/HealChainScript.h"

#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/node/BattleSkillNode_BattleAction.h"
#include "game/battle/unit/Unit.h"
#include "game/data/UnitTables.h"

namespace velmora {
namespace {

constexpr size_t kLongestChain = 5;

/// Takes out the first of the units with the lowest score.
template <class Score> Handle<Unit> TakeLowest(std::vector<Handle<Unit>>& pool, Score score) {
    // The pool must not be empty, since the end iterator cannot be dereferenced. The unit is
    // copied before the erase, which invalidates the iterator.
    const auto lowest = std::ranges::min_element(pool, {}, score);
    const Handle<Unit> unit = *lowest;
    pool.erase(lowest);
    return unit;
}

} // namespace

void HealChainScript::OnTrigger(const SkillTriggerInfo& info) {
    if (info.trigger != "OnFindTarget")
        return;
    // The pool is filled once, so units that appear later are not visited. The count also numbers
    // the triggers, from "OnNextHealTarget1".
    if (++healCount_ == 1)
        targetPool_ = skill->FindSubTargets(0);
    // Units can vanish between triggers, and the score below dereferences each handle.
    std::erase(targetPool_, nullptr);
    if (targetPool_.empty()) {
        skill->targetUnitBase = nullptr;
        return Raise("OnEndSkill", info.sendUnitBase);
    }
    const Handle<Unit> next = TakeLowest(targetPool_, [](Handle<Unit> ally) { return ally->unitStatus->hpPercent(); });
    Raise(fmt::format("OnNextHealTarget{}", healCount_), next, info.sendBattleObject);
}

void HealChainScript::ExecutedByBattleAction(BattleSkillNode_BattleAction& node) {
    if (node.Kind() == BattleActionType::atk_up && node.sendUnitBase->unitData->campType == CampType::mystic)
        node.ExecuteBattleAction();
}

std::vector<Handle<Unit>> HealChainScript::GetOrderedTargets(BattleSkill& skill) {
    std::vector<Handle<Unit>> pool = skill.FindSubTargets(0);
    std::vector<Handle<Unit>> chain;
    while (!pool.empty() && chain.size() < kLongestChain) {
        // With the caster at 0 and units at 2, 3 and -2.5 on a line, the chain is 2, 3, -2.5: from
        // 2, the unit at 3 is nearer, though -2.5 is nearer to the caster.
        const Vec3 from = (chain.empty() ? skill.unitBase : chain.back())->Postion();
        chain.push_back(TakeLowest(pool, [&](Handle<Unit> other) { return SqrLength(other->Postion() - from); }));
    }
    return chain;
}

} // namespace velmora
