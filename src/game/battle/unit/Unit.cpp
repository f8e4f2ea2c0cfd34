/*
 * Builds a battle unit and runs the part of its frame that deals with time, targets, body contact
 * and interactions. SetDeltaTime has to run before Update and RefreshTarget, since it writes the
 * step lengths they read. A target is held by a renewal timer and a leash, and DropTarget clears
 * target and timer together so that a new search need not wait. Contact damage is not applied here
 * but reserved as a node with the battle's node manager.
 */
#include "game/battle/unit/Unit.h"

#include "engine/physics/Collider.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/interactable/BattleInteractable.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/skill/node/SkillNodeData_BattleAction.h"
#include "game/battle/targeting/BattleTarget.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/UnitTables.h"
#include "game/services/ResourceManager.h"

namespace velmora {
namespace {

constexpr float kTargetRenewTime = 1;
constexpr float kTargetCacheTime = 1;
/// How far beyond its attack range a unit holds on to its target.
constexpr float kTargetLeash = 1;
constexpr float kContactInterval = 1;
constexpr float kContactMargin = 0.05f;

} // namespace

Unit::Unit(const BattleUnitInfo& info, Battle& owner, int id, TeamType team, Handle<Unit> parent, bool diesWithParent,
           std::shared_ptr<Packet_Unit> record, ObjectHandle obj, bool withUI)
    : UnitBase(owner, std::move(record)), teamType(team), instanceId(id), isBoss(info.isBoss), pathFindInfo(*this),
      isUseUI(withUI), dieWithParent(diesWithParent), parentUnitBase(parent), battleUnitInfo(info) {
    SetScene(obj);
    unitStatus = std::make_unique<UnitStatus>(*this);
    battleSkill = unitStatus->MakeSkillList(&owner);
    // The span starts at the first skill's cooldown and counts one entry per skill, so it relies
    // on the cooldowns lying side by side in the order of battleSkill.
    if (!battleSkill.empty())
        cooldowns_ = {battleSkill.front()->cooldown, battleSkill.size()};
    SortSkills();
    if (isUseUI)
        sceneInfo->SetUI();
    InitAnimation();
}

Unit::~Unit() = default;

void Unit::Init() {
    InitForDead();
    unitStatus->Init();
    InitAnimation();
}

// The sphere starts at height 100 whatever the unit's own height, so just its x and z matter. Null
// handles count as misses.
bool Unit::StandsOn(std::span<const Handle<Collider>> colliders) const {
    const Vec3 above(Postion().x, 100, Postion().z);
    return std::ranges::any_of(colliders, [&](Handle<Collider> collider) {
        return collider && collider->IsHitByFallingSphere(above, unitData->sizeRadius);
    });
}

void Unit::SetDeltaTime(float baseDeltaTime, float baseUnscaledDeltaTime) {
    // Runs on the base time, not the unit's own, so a slowed unit does not hold on to cached
    // targets for longer.
    cacheClearTime_ -= baseDeltaTime;
    if (cacheClearTime_ < 0) {
        skillTargetCache_.clear();
        cacheClearTime_ = kTargetCacheTime;
    }
    const auto step = battle->skillNodeManager->GetUnitDeltaTime(*this, baseDeltaTime, baseUnscaledDeltaTime);
    deltaTime = step.deltaTime;
    isSkillDirecting = step.isSkillDirecting;
    normalAttackDeltaTime = step.normalAttackDeltaTime;
    attackSpeedMul = step.attackSpeedMul;
    isChangedAttackSpeedNormalAttack = attackSpeedMul != 1 && usingSkill && usingSkill->cooldown->isNormalAttack;
}

void Unit::Update() {
    aliveTime_ += deltaTime;
    // With attackSpeedMul at 1.5, normal attacks recharge on normalAttackDeltaTime while the other
    // cooldowns stay on deltaTime.
    for (SkillCooldown& cooldown : cooldowns_)
        cooldown.UpdateCooldown(attackSpeedMul != 1 && cooldown.isNormalAttack ? normalAttackDeltaTime : deltaTime);
    // While such a normal attack is in use its clock drives the whole step, including turning and
    // status.
    UpdateByDeltaTime(isChangedAttackSpeedNormalAttack ? normalAttackDeltaTime : deltaTime);
    if (teamType == TeamType::enemy && sceneInfo)
        UpdateBodyContact();
}

void Unit::UpdateByDeltaTime(float df) {
    // The local pointer keeps the skill alive should its own update clear usingSkill.
    if (const SkillPtr skill = usingSkill)
        skill->Update(df);
    // A moving unit faces along its path, unless a skill in use has named a unit to look at.
    if (pathFindInfo.needToMove && !(usingSkill && lookAtTargetInSkillTimeBase))
        pathFindInfo.UpdateLookDir(df);
    else
        UpdateLookAt(df);
    unitStatus->Update(df);
}

// Cuts a long step into slices: 0.5 runs as 0.2, 0.2 and 0.1. Zero or less runs nothing. Cooldowns
// and aliveTime_ do not advance here.
void Unit::UpdateSeparatedFrame(float dt) {
    constexpr float kLongestSlice = 0.2f;
    for (; dt > 0; dt -= kLongestSlice)
        UpdateByDeltaTime(std::min(dt, kLongestSlice));
}

void Unit::UpdateBodyContact() {
    const Vec3 position = Postion();
    for (Unit* hero : battle->unitManager->allyUnitArray) {
        // Radii of 0.5 and 0.4 give a reach of 0.95; squares are compared to spare the root.
        const float reach = unitStatus->sizeRadius + hero->unitStatus->sizeRadius + kContactMargin;
        if (SqrLength(hero->Postion() - position) > reach * reach)
            continue;
        // Each hero has its own timer on this unit's aliveTime_: struck at 2.0, it can be struck
        // again from 3.0 on, even if the two parted in between.
        const auto last = std::ranges::find(alreadyHitUnits_, Handle<Unit>(hero), &Contact::hero);
        if (last == alreadyHitUnits_.end())
            alreadyHitUnits_.push_back({hero, aliveTime_});
        else if (aliveTime_ - last->time >= kContactInterval)
            last->time = aliveTime_;
        else
            continue;
        Strike(*hero);
    }
}

void Unit::Strike(Unit& hero) {
    if (const SkillPtr flinch = hero.FindSkill("share_on_damage"))
        flinch->Clone()->StartDirecting();
    const auto damage = std::make_shared<SkillNodeData_BattleAction>();
    damage->battleActionType = BattleActionType::damage;
    damage->overrideSkillValue = {.value1 = "1"};
    // Without a skill the attacker is taken from the node's caster, which is why `this` is passed
    // below.
    BattleSkill* attack = battleSkill.empty() ? nullptr : battleSkill.front().get();
    battle->skillNodeManager->ReserveBattleSkillNode(this, &hero, nullptr, attack, damage);
}

void Unit::RefreshTarget() {
    remainRenewTime_ -= deltaTime;
    if (const Unit* target = targetUnitBase.Get()) {
        // With an attack range of 3 the leash is 4, compared as 16. Until the timer runs out
        // distance does not matter; after that the target is kept while inside the leash. A dying
        // target still counts.
        const float leash = unitStatus->attackRange + kTargetLeash;
        if (target->unitState != UnitState::dead &&
            (remainRenewTime_ > 0 || SqrLength(target->Postion() - Postion()) <= leash * leash))
            return;
        DropTarget();
    }
    // A unit that is busy or unable to move does not search, so one that has just lost its target
    // stays without until it is free.
    if (usingSkill || usingDirecting || !unitTypeData->moveable || unitStateInfo.cantMove || battleSkill.empty())
        return;

    if (remainRenewTime_ <= 0) {
        targetUnitBase = BattleTarget::GetMoveSkillTargetUnit(*battle, *this, {}, *battleSkill.front());
        // Set even when the search found no one, so a unit without a target searches about once a
        // second rather than at each step.
        remainRenewTime_ = kTargetRenewTime;
    }
    // Dropping the target also zeroes the timer, so the next call may search again at once.
    if (unitStateInfo.tauntUnitBase && unitStateInfo.tauntUnitBase != targetUnitBase)
        DropTarget();
    if (isBoss && battle->uiBattleMain)
        RefreshBossDisplay();
}

void Unit::DropTarget() {
    targetUnitBase = nullptr;
    remainRenewTime_ = 0;
}

// The first boss with a target takes the display and keeps it; another cannot replace it, and just
// the one shown clears it.
void Unit::RefreshBossDisplay() {
    const Unit* shown = BattleScreens::Boss(*battle);
    if (targetUnitBase && !shown)
        BattleScreens::SetBoss(*battle, this);
    else if (!targetUnitBase && shown == this)
        BattleScreens::SetBoss(*battle, nullptr);
}

void Unit::UpdateInteraction() {
    if (!interactTarget || unitStateInfo.exile || usingSkill || usingDirecting || pathFindInfo.needToMove)
        return;
    // The unit must still be heading for this interactable; a newer move target cancels the hit.
    if (moveTargetUnitBase == interactTarget->unit.get() && interactTarget->IsCloseToHit(*this)) {
        // Set before the directing starts, so that NowInteractWith already answers during it.
        nowInteractWith_ = interactTarget;
        interactTarget->StartHitDirecting(*this);
    }
}

void Unit::OnNotifyUnitDead(Unit& unit) {
    if (&unit == this)
        return;
    if (targetUnitBase == &unit)
        DropTarget();
    // Ends as an abort, but without asking for the skill's missiles to be removed.
    if (usingSkill && usingSkill->skillData->abortSkillWhenTargetDead && usingSkill->targetUnitBase == &unit)
        ReserveToEndSkill(true, false);
}

void Unit::SetTutorialImmortal(float safeHp) {
    isTutorialImmortal = true;
    tutorialSafeHp = safeHp;
}

void Unit::SetLatestTargetUnit(Unit* unit) {
    // Null or a teammate clears the memory instead of leaving the earlier enemy in it.
    latestTarget_ = unit && unit->teamType != teamType ? unit : nullptr;
}

Unit* Unit::GetLatestTargetUnit() {
    // A dying target is forgotten too, and a later revival does not bring it back.
    if (latestTarget_ && !latestTarget_->IsAlive())
        latestTarget_ = nullptr;
    return latestTarget_.Get();
}

void Unit::ShowLevelUpEffect() {
    constexpr float kEffectTime = 3;
    if (!Body())
        return;
    const ObjectHandle effect = ResourceManager::Instance->CreateEffectObject(
        battle->Type(), "Effect\\unit\\character_levelup_ch_fx", sceneInfo->obj);
    // Puts the effect at height zero: a unit at (3, 1.5, 4) gets it at (3, 0, 4).
    effect->SetPosition(Postion() * Vec3(1, 0, 1));
    Destroy(effect, kEffectTime);
}

} // namespace velmora
