/*
 * Gives single heroes' ultimate skills their special rules. Most hooks receive a battle action
 * before it takes effect, so they can change its value1, execute it or drop it by not executing
 * it. Others answer a trigger by moving the unit or by raising a further trigger that depends on
 * the target. State such as the hit count or the return position lives in the script and links one
 * hook call to later ones.
 */
#include "game/battle/skill/script/HeroScripts.h"

#include "engine/animation/Animator.h"
#include "game/battle/Battle.h"
#include "game/battle/movement/BattlePhysics.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/node/BattleSkillNode_BattleAction.h"
#include "game/battle/skill/node/BattleSkillNode_BattleObject.h"
#include "game/battle/unit/Unit.h"
#include "game/data/SkillValueTables.h"
#include "game/data/UnitTables.h"

namespace velmora {
namespace {

/// Adds the private equipment's value to the target's latest attack boost.
void BoostCampAttack(const BattleSkillNode_BattleAction& node, CampType camp) {
    Unit& target = *node.sendUnitBase;
    const PrivateSkillValueGroup* added = node.GetSkillValue().privateGroup;
    // Below the star from which private values count, there is nothing to add.
    if (node.Kind() != BattleActionType::atk_up_add_value || target.unitData->campType != camp || !added)
        return;
    // Searched from the back to find the newest boost. Its value1 is changed in the record itself,
    // so the stats must be recalculated afterwards to take it in.
    const auto& records = target.GetVaildBuff();
    const auto boost = std::ranges::find(records.rbegin(), records.rend(), BattleActionType::atk_up,
                                         &BattleSkillNode_BattleAction::Kind);
    if (boost == records.rend())
        return;
    (*boost)->value1 += added->privateSkillValue->value1;
    target.unitStatus->RecalculateAll();
}

} // namespace

void SkillScript_014_selachi_ultimateSkill::OnBattleObjectCreated(BattleSkillNode_BattleObject& node) {
    for (const Handle<Animator> animator : node.battleObjectTrans->GetComponentsInChildren<Animator>())
        animator->Play("shark_attack_first");
}

void SkillScript_016_teru_ultimateSkill::ExecutedByBattleAction(BattleSkillNode_BattleAction& node) {
    BoostCampAttack(node, CampType::noble);
}

void SkillScript_036_leo_ultimateSkill::StartSkill() {
    // Gives "OnComeback" a valid place even if no "OnMoveBack" came before it.
    comeBackPosition_ = unit->Postion();
    LockWeapon(true);
}

void SkillScript_036_leo_ultimateSkill::LockWeapon(bool locked) {
    if (unit && unit->sceneInfo)
        unit->sceneInfo->showWeaponChangeLock = locked;
}

void SkillScript_036_leo_ultimateSkill::OnTrigger(const SkillTriggerInfo& info) {
    if (!unit || !unit->sceneInfo)
        return;
    if (info.trigger == "OnMoveBack") {
        MoveBehindTarget();
    } else if (info.trigger == "OnComeback") {
        unit->sceneInfo->obj->SetPosition(comeBackPosition_);
    } else if (info.trigger == "OnShowWeapon" || info.trigger == "OnHideWeapon") {
        // The lock is lifted just for the script's own change and is back on before anything else
        // can run.
        LockWeapon(false);
        unit->sceneInfo->ShowHideWeapon(info.trigger == "OnShowWeapon");
        LockWeapon(true);
    }
}

void SkillScript_036_leo_ultimateSkill::MoveBehindTarget() {
    // Saved before the target is checked, so without a target a comeback still returns to the
    // place of the last "OnMoveBack".
    comeBackPosition_ = unit->Postion();
    const Handle<Unit> target = skill->targetUnitBase;
    if (!target)
        return;
    // Two radii past the target's centre, on the far side: from 0, with the target at 5 and a
    // radius of 1, the point is 7. GetMoveablePos then has the last word on where the unit lands.
    const Vec3 behind =
        target->Postion() + Normalized(target->Postion() - comeBackPosition_) * target->unitStatus->sizeRadius * 2.f;
    unit->sceneInfo->obj->SetPosition(
        skill->battle->battlePhysics->GetMoveablePos(comeBackPosition_, behind, unit->pathFindInfo.navMeshLayer));
}

void SkillScript_038_greg_ultimateSkill::ExecutedByBattleAction(BattleSkillNode_BattleAction& node) {
    constexpr int kMostCountedHits = 3;
    // Hits have to run before the defence boost that they scale. Five hits count as 3, so a value1
    // of 10 becomes 30; with no hit it becomes 0.
    if (IsOrdinary(node)) {
        ++hitCount_;
        node.ExecuteBattleAction();
    } else if (node.Kind() == BattleActionType::def_up) {
        hitCount_ = std::min(hitCount_, kMostCountedHits);
        node.value1 *= hitCount_;
        node.ExecuteBattleAction();
    }
}

void SkillScript_043_mikel_ultimateSkill::ExecutedByBattleAction(BattleSkillNode_BattleAction& node) {
    using enum BattleActionType;
    // Anything but damage goes to the camp boost, which ignores kinds other than its own.
    if (node.Kind() != damage)
        return BoostCampAttack(node, CampType::wildus);
    const Unit& target = *node.sendUnitBase;
    // The bonus is added once, even if several of these conditions hold, and before the execution
    // that uses value1.
    if (target.unitStateInfo.stun || target.IsHavingBattleActionTypeOnBuff(box_bear_get_more_dmg) ||
        target.IsHavingBattleActionTypeOnBuff(single_raid_get_more_dmg))
        node.value1 += Require(node.GetSkillValue().skillValue).value2;
    node.ExecuteBattleAction();
}

void SkillScript_044_pamela_ultimateSkill::OnTrigger(const SkillTriggerInfo& info) {
    constexpr float kLargestNormalRadius = 3.5f;
    // The radius comes from the unit's data, not its current status, and exactly 3.5 still counts
    // as normal.
    if (info.trigger == "OnStart")
        Raise(info.sendUnitBase->unitData->sizeRadius > kLargestNormalRadius ? "OnBigSize" : "OnNormalSize",
              info.sendUnitBase, info.sendBattleObject);
}

void SkillScript_044_pamela_ultimateSkill::ExecutedByBattleAction(BattleSkillNode_BattleAction& node) {
    if (node.Kind() == BattleActionType::damage)
        node.ExecuteBattleAction();
}

void SkillScript_047_yarka_ultimateSkill::ExecutedByBattleAction(BattleSkillNode_BattleAction& node) {
    const bool isMainStrike = node.Kind() == BattleActionType::damage;
    if (!isMainStrike && node.Kind() != BattleActionType::damage2)
        return;
    const Handle<Unit> target = node.sendUnitBase;
    // Read before the execution, which may kill the target. The trigger needs this very strike to
    // turn a living target into a dead one, so hitting a corpse, killing with damage2 or killing a
    // bystander does not raise it.
    const bool wasAlive = target->IsAlive();
    node.ExecuteBattleAction();
    if (isMainStrike && wasAlive && !target->IsAlive() && target == skill->targetUnitBase)
        Raise("OnKillOnce", target);
}

int SkillScript_048_lucrecia_ultimateSkill::TargetOfShot(int shot, int targets) const {
    constexpr int kShots = 3;
    // Rows go by the number of targets and columns by the shot, counted from 1; -1 means that the
    // shot has no target. With two targets, shot 1 goes to target 0, shot 2 to none and shot 3 to
    // target 1. More than three targets, or none, also give -1.
    constexpr int kTargetByCountAndShot[kShots][kShots] = {{-1, 0, -1}, {0, -1, 1}, {0, 1, 2}};
    return shot <= kShots && targets >= 1 && targets <= kShots ? kTargetByCountAndShot[targets - 1][shot - 1] : -1;
}

void SkillScript_050_arzen_ultimateSkill::ExecutedByBattleAction(BattleSkillNode_BattleAction& node) {
    if (node.Kind() != BattleActionType::shield || !node.nodeData.privateWeapon)
        return;
    // The private weapon's shield is carried out with the second value in place of the first, so
    // the swap must come before the execution.
    node.value1 = node.value2;
    node.ExecuteBattleAction();
}

} // namespace velmora
