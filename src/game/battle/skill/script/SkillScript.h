#pragma once

#include "game/battle/skill/SkillTriggerInfo.h"

namespace velmora {

class BattleSkill;
class BattleSkillNode_BattleAction;
class BattleSkillNode_BattleObject;
class BattleSkillNode_SummonUnit;
struct SkillData;

/// The code of a skill that needs more than its nodes can say. Each use gets a new script, found by the
/// name "SkillScript_<set>_<skill>". The base ignores everything, so it drops the actions handed to it.
class SkillScript {
public:
    virtual ~SkillScript() = default;

    /// None for most skills.
    static std::shared_ptr<SkillScript> CreateScript(const SkillData& skillData);

    virtual void StartSkill() {}
    /// At the end of the use, aborted or not.
    virtual void EndSkill() {}
    /// After every firing pass; the trigger is empty for the starting and timed passes.
    virtual void OnTrigger(const SkillTriggerInfo&) {}
    /// In place of the action of a node that has `excuteOnScript`.
    virtual void ExecutedByBattleAction(BattleSkillNode_BattleAction&) {}
    virtual void ExecutedBySummonUnit(Unit&, BattleSkillNode_SummonUnit&) {}
    virtual void OnBattleObjectCreated(BattleSkillNode_BattleObject&) {}

    void SetUnit(Handle<Unit> caster) { unit = caster; }
    void ClearExceptUnits() { targetExceptList.clear(); }

    /// The use that the script belongs to.
    Handle<BattleSkill> skill;
    Handle<Unit> unit;
    /// The units that the exception filters skip.
    std::vector<Handle<Unit>> targetExceptList;

protected:
    /// False for an action whose row marks it as meant for a script.
    static bool IsOrdinary(const BattleSkillNode_BattleAction& node);
    void Raise(std::string trigger, Handle<Unit> sender, std::shared_ptr<BattleObject> object = {}) const;
};

} // namespace velmora
