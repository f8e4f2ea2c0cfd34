/*
 * Chooses, starts, updates and ends the unit's skills and directings. UpdateUseSkillTargetAndUse
 * refreshes the target, reserves the best useable skill and starts a clone of it in usingSkill.
 * Ending is mostly a request: the Reserve methods set flags, and UpdateReservedEndSkill acts on
 * them and moves the skill to usedSkill. There UpdateTriggers keeps serving its remaining nodes
 * until none are left. Target searches go through skillTargetCache_, so checking a skill and then
 * using it share one search.
 */
#include "game/battle/unit/Unit.h"

#include "game/battle/interactable/BattleInteractable.h"
#include "game/battle/movement/VirtualCatMoveAgent.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/targeting/BattleTarget.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/BattleConfigData.h"
#include "game/data/StageTables.h"
#include "game/data/UnitTables.h"

namespace velmora {

// Entries are added without clearing the list, so call this once per set of skills.
void Unit::SortSkills() {
    ultimateSkill = FindSkill("ultimateSkill");
    for (const SkillPtr& skill : battleSkill) {
        if (skill->skillData->skillName == "die")
            dyingSkill = skill;
        else if (skill->skillData->skillName == "passive")
            passiveSkill = skill;
        if (skill->skillData->skillType == SkillType::skill)
            choosableSkills_.insert(choosableSkills_.begin(), {skill->cooldown, skill->skillData, skill->skillIndex});
    }
}

// Gives -1 for an unknown name, which callers must check before using it as an index.
int Unit::FindSkillIndex(std::string_view skillName) const {
    const SkillPtr skill = FindSkill(skillName);
    return skill ? skill->skillIndex : -1;
}

SkillPtr Unit::FindSkill(std::string_view skillName) const {
    for (const SkillPtr& skill : battleSkill)
        if (skill->skillData->skillName == skillName)
            return skill;
    return nullptr;
}

void Unit::UpdateUseSkillTargetAndUse() {
    RefreshTarget();
    // A busy unit stops here, so from this method the reserved end of a skill or directing is not
    // processed. Past this line only a passive directing and the listed effects can still be
    // ended.
    if (usingDirecting || usingSkill)
        return;
    UpdateReservedEndSkill();
    // A reservation made earlier, for example by the editor, is used instead of a new choice.
    if (!reservedToUseSkill) {
        const int best = GetBestUseableSkill();
        if (best < 0)
            return;
        ReserveToUseSkill(best);
    }
    // Cleared before the use, so a skill that finds no target is not retried but chosen anew next
    // time.
    reservedToUseSkill = false;
    // The exchange empties the save data, so it serves for one use only.
    if (reservedTouseSkillForEditorSaveData)
        UseSkillByEditor(std::exchange(reservedTouseSkillForEditorSaveData, nullptr));
    else
        UseSkill();
}

int Unit::GetBestUseableSkill() {
    const Battle& owner = *battle;
    // The order matters: with autoBattle off the renewal flag is not read and stays set. With it
    // on, the first call after a renewal clears the flag and chooses nothing.
    if (!owner.autoBattle || std::exchange(renewAbilitySafe, false))
        return -1;
    if (IsPlayerTeam() && owner.moveAgent->isMoving && !BattleConfigData::Instance().isCanUseSkillWhenMove)
        return -1;

    // Without autoSkill, normal units of the player's team are held to index 0; other units choose
    // freely.
    const bool normalAttackOnly =
        !owner.autoSkill && IsPlayerTeam() && unitData->unitBattleType == UnitBattleType::normal;
    // The first useable entry wins, so the order built by SortSkills is the priority.
    for (const Choosable& choosable : choosableSkills_)
        if (!(normalAttackOnly && choosable.index > 0) && IsSkillUseable(choosable) == SkillUseableType::useable)
            return choosable.index;
    return -1;
}

// The index must exist, since at() throws otherwise.
SkillUseableType Unit::IsSkillUseable(int skillIndex) {
    const BattleSkill& skill = *battleSkill.at(skillIndex);
    return IsSkillUseable({skill.cooldown, skill.skillData, skill.skillIndex});
}

// The costly target search comes last and is skipped when cooldown, energy or CC already rules the
// skill out. The result names the first check that failed.
SkillUseableType Unit::IsSkillUseable(const Choosable& skill) {
    if (!BattleSkill::CheckCooldownEnergy(*skill.cooldown, *skill.row, unitStatus->skillEnergy))
        return SkillUseableType::cooldownOrNotEnoughEnergy;
    if (BattleSkill::CantUseByCC(skill.index, unitStateInfo))
        return SkillUseableType::cantUseByCC;
    SkillUseableType reason{};
    return GetUseSkillTarget(skill.index, reason) ? SkillUseableType::useable : reason;
}

// Returns the cached target while it is still valid, together with the reason stored beside it.
Unit* Unit::GetUseSkillTarget(int skillIndex, SkillUseableType& cantFindTargetReason) {
    const auto cached = std::ranges::find(skillTargetCache_, skillIndex, &CachedTarget::skillIndex);
    if (cached != skillTargetCache_.end()) {
        Unit* target = cached->target.Get();
        // A cached "no target" is a valid answer too. A null from a handle that once held a unit
        // means that the unit is gone, so the entry is dropped and the search runs again, as it
        // does for a dead target.
        if (target ? target->IsAlive() : !cached->target.WasSet()) {
            cantFindTargetReason = cached->reason;
            return target;
        }
        skillTargetCache_.erase(cached);
    }

    cantFindTargetReason = SkillUseableType::cantFindTarget;
    if (battleSkill.empty())
        return nullptr;
    Unit* target = SearchSkillTarget(skillIndex, cantFindTargetReason);
    // While taunted by a unit that is not yet the attack target, the skill gets no target at all.
    if (unitStateInfo.tauntUnitBase && unitStateInfo.tauntUnitBase != targetUnitBase)
        target = nullptr;
    // Failures are stored as well, so repeated checks do not search again.
    skillTargetCache_.push_back({skillIndex, target, cantFindTargetReason});
    return target;
}

Unit* Unit::SearchSkillTarget(int skillIndex, SkillUseableType& reason) {
    BattleSkill& skill = *battleSkill.at(skillIndex);
    if (skill.CantUseByCC())
        return nullptr;

    Unit* only = nullptr;
    if (targetUnitBase) {
        const BattleTargetFilter* filter = skill.useSkillTargetFilter;
        // The normal attack, and skills whose filter asks for it, are tied to the attack target.
        // Other skills pass no fixed candidate.
        if (skillIndex == 0 || (filter && filter->sameTargetWithNormalAttack))
            only = targetUnitBase.Get();
    } else if (interactTarget) {
        // Reached only without an attack target. An interactable that does not allow skills ends
        // the search.
        if (!interactTarget->data->isCanUseSkill)
            return nullptr;
        only = interactTarget->unit.get();
    }
    // The span covers the local pointer itself and holds one entry or none, so it is valid only
    // during this call.
    return BattleTarget::GetUseSkillTargetUnit(*battle, *this, std::span(&only, only ? 1 : 0), {}, skill, reason);
}

// Also asks for the skill in use to be aborted, but leaves its missiles flying.
void Unit::ReserveToUseSkill(int index) {
    ReserveToEndSkill(true, false);
    reservedToUseSkill = true;
    reservedToUseSkillIndex = index;
}

void Unit::UseSkill() {
    if (battleSkill.empty() || usingDirecting)
        return;
    BattleSkill& skill = *battleSkill.at(reservedToUseSkillIndex);
    SkillUseableType reason{};
    // Looked up again because the reservation may be older than this call. Without a target the
    // method returns before the cooldown is reset, so a failed attempt costs nothing.
    Unit* target = GetUseSkillTarget(skill.skillIndex, reason);
    if (!target)
        return;
    skill.ResetCooldownTime();
    // The entry in battleSkill stays as the template that owns the cooldown, while the clone is
    // what runs and later ends.
    usingSkill = skill.Clone();
    // The temporary pointer holds the clone for the length of the call, even if usingSkill is
    // cleared from inside it.
    SkillPtr(usingSkill)->UseSkill(target);
    SetLatestTargetUnit(target);
    battle->StopMoving(*this);
}

void Unit::ReserveToUseSkillByEditor(std::string_view skillName, std::shared_ptr<SkillSaveData> skillsaveData) {
    const int index = FindSkillIndex(skillName);
    if (index < 0)
        return;
    // Comes after the lookup, so an unknown name leaves the current skill and any earlier
    // reservation untouched.
    ReserveToUseSkill(index);
    reservedTouseSkillForEditorSaveData = std::move(skillsaveData);
}

void Unit::UseSkillByEditor(std::shared_ptr<SkillSaveData> skillsaveData) {
    if (battleSkill.empty() || usingDirecting)
        return;
    if (battle->unitManager->skillEditorUnit != this)
        return Log::Error("{} is not skill editor unit", unitData->strId);

    BattleSkill& skill = *battleSkill.at(reservedToUseSkillIndex);
    if (&skill == ultimateSkill.get())
        skill.skillLevel = packetData->skillLevel;
    skill.ResetCooldownTime();
    const SkillPtr use = skill.Clone();
    // The save data goes to the clone and not to the entry in battleSkill.
    use->ResetSkill(std::move(skillsaveData));

    SkillUseableType reason{};
    // Anything that is not a real skill targets the unit itself. If a real skill finds no target,
    // the move-skill search below gets a second try.
    Unit* target = skill.skillData->skillType == SkillType::skill ? GetUseSkillTarget(skill.skillIndex, reason) : this;
    if (!target)
        target = BattleTarget::GetMoveSkillTargetUnit(*battle, *this, {}, *use);
    if (!target)
        return Log::Error("skill target is null");
    usingSkill = use;
    use->UseSkill(target);
    battle->StopMoving(*this);
}

// The skill is only marked here, but missiles are removed at once. That needs a skill in use or
// one still in usedSkill; the flag is not set without a skill in use, so it cannot hit a later
// one.
void Unit::ReserveToEndSkill(bool isAbort, bool removeAllMissile) {
    if (usingSkill) {
        reservedToEndSkill = true;
        reservedToEndSkill_isAbort = isAbort;
    }
    if (removeAllMissile && (usingSkill || !usedSkill.empty()))
        battle->skillNodeManager->RemoveAllMissile();
}

void Unit::ReserveToEndSkillForControlMove() {
    if (!usingSkill)
        return;
    ReserveToEndSkill(true, false);
    // Marks the abort as caused by steering, which lets UpdateReservedEndSkill give the energy
    // back.
    reservedToEndSkill_controlAdventureMove = true;
}

void Unit::UpdateReservedEndSkill() {
    if (reservedToEndSkill && usingSkill) {
        // Steering away costs nothing, as long as the skill has not done anything yet.
        const float cost = usingSkill->skillData->needEnergy;
        // The refund must come before EndUse empties the slot. A skill that needs 100 energy gives
        // back 100 if it has executed no battle action, and nothing afterwards. The flag is
        // cleared in either case.
        if (std::exchange(reservedToEndSkill_controlAdventureMove, false) && cost > 0 &&
            !usingSkill->battleActionExecuted_controlAdventure)
            unitStatus->ChargeEnergy(cost, ChargeEnergyType::ByTime);
        EndUse(usingSkill);
        reservedToEndSkill = false;
    }
    // The flag is read and cleared only when a directing is in the slot.
    if (usingDirecting && std::exchange(reservedToEndDirecting, false))
        EndUse(usingDirecting);
    if (usingPassiveDirecting && std::exchange(reservedToEndPassiveDirecting, false))
        EndUse(usingPassiveDirecting);
    if (!reserveToEndSkillList.empty())
        for (SkillPtr& effect : std::exchange(reserveToEndSkillList, {}))
            EndUse(effect);
}

// Ends the skill and keeps it in usedSkill for its remaining nodes. The local copy holds it while
// EndSkill runs, even if the slot changes meanwhile.
void Unit::EndUse(SkillPtr& slot) {
    const SkillPtr skill = slot;
    skill->EndSkill(reservedToEndSkill_isAbort);
    usedSkill.push_back(skill);
    slot.reset();
}

void Unit::UpdateTriggers() {
    // Going through pointers to the slots reads each one at its turn, so a slot changed by an
    // earlier trigger is seen. The copy below keeps the skill alive during its update.
    for (const SkillPtr* slot : {&usingSkill, &usingDirecting, &usingPassiveDirecting})
        if (const SkillPtr skill = *slot)
            skill->UpdateTrigger();
    // Indexed because an update may add to usedSkill, which would invalidate iterators; the size
    // is read again on each pass.
    for (size_t i = 0; i < usedSkill.size(); ++i)
        if (const SkillPtr skill = usedSkill[i]; skill->skillData->skillType == SkillType::skill)
            skill->UpdateTriggerForRemainNode(deltaTime);
    // Erasing waits until all updates are done. Entries of other skill types are not updated above
    // and also stay until their remaining nodes are gone.
    std::erase_if(usedSkill, [](const SkillPtr& skill) { return skill->remainSkillNodes.empty(); });
}

void Unit::StartDieDirecting() {
    ReserveToEndSkill(true, false);
    if (dyingSkill) {
        // Uses dyingSkill itself and not a clone, so IsEndDieDirecting watches the isInUse of this
        // same object.
        usingDirecting = dyingSkill;
        dyingSkill->StartDirecting();
    }
}

void Unit::StartPassiveDirecting() {
    // A second call while one is running does nothing, so the passive directing is not restarted.
    if (passiveSkill && !usingPassiveDirecting) {
        usingPassiveDirecting = passiveSkill;
        passiveSkill->StartDirecting();
    }
}

// Leaves a skill in use untouched. An unknown name changes nothing, here and in the two methods
// below.
void Unit::StartDirecting(std::string_view directingName) {
    if (const SkillPtr skill = FindSkill(directingName)) {
        usingDirecting = skill->Clone();
        SkillPtr(usingDirecting)->StartDirecting();
    }
}

void Unit::StartDirectingSkill(std::string_view directingName) {
    if (const SkillPtr skill = FindSkill(directingName)) {
        ReserveToEndSkill(true, false);
        // Fills the skill slot, so this directing counts as the skill in use and is served by
        // UpdateTriggers, not by UpdateDirecting.
        usingSkill = skill->Clone();
        SkillPtr(usingSkill)->StartDirecting();
    }
}

void Unit::StartDungeonWaveDirecting(std::string_view directingName) {
    if (const SkillPtr skill = FindSkill(directingName)) {
        ReserveToEndSkill(true, false);
        // Runs the listed skill itself in the directing slot, where StartDirecting would run a
        // clone.
        usingDirecting = skill;
        skill->StartDirecting();
    }
}

void Unit::ReserveToEndDirecting() {
    // Without this check the flag would stay set and end the next directing as soon as it started.
    if (usingDirecting)
        reservedToEndDirecting = true;
}

void Unit::ReserveToEndPassiveDirecting() {
    if (usingPassiveDirecting)
        reservedToEndPassiveDirecting = true;
}

void Unit::UpdateDirecting() {
    // The copy keeps the directing alive between the two calls, even if the first one empties the
    // slot.
    if (const SkillPtr directing = usingDirecting) {
        directing->UpdateDirecting(deltaTime);
        directing->UpdateTrigger();
    }
}

void Unit::UpdatePassiveDirecting() {
    // Same pattern as UpdateDirecting, on a slot of its own, so both kinds can run side by side.
    if (const SkillPtr directing = usingPassiveDirecting) {
        directing->UpdateDirecting(deltaTime);
        directing->UpdateTrigger();
    }
}

} // namespace velmora
