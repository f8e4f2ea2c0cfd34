#pragma once

#include "game/battle/skill/script/SkillScript.h"

namespace velmora {

/// Carries out every action as it is.
class RunActionScript : public SkillScript {
public:
    void ExecutedByBattleAction(BattleSkillNode_BattleAction& node) override;
};

/// Adds up the damage of its ordinary actions, and heals by a share of it.
class LifeDrainScript : public SkillScript {
public:
    void ExecutedByBattleAction(BattleSkillNode_BattleAction& node) override;

private:
    float totalDamage_ = 0;
};

/// Puts the sender of each "OnDamage" on the except list, so that the skill's filters move on to others.
class ExceptListScript : public RunActionScript {
public:
    void StartSkill() override { ClearExceptUnits(); }
    void OnTrigger(const SkillTriggerInfo& info) override;
};

/// Also withholds its actions from the units on the list.
class HitOnceScript : public ExceptListScript {
public:
    void ExecutedByBattleAction(BattleSkillNode_BattleAction& node) override;
};

/// Picks its targets at "OnFindTarget", and answers each "OnCheckShotN" with "OnShotN" at the target for that
/// shot, when there is one.
class ShotSequenceScript : public SkillScript {
public:
    void OnTrigger(const SkillTriggerInfo& info) override;

protected:
    static constexpr int kMostShots = 6;

    /// The index of the target for a shot, which counts from 1; -1 for none.
    virtual int TargetOfShot(int shot, int) const { return shot - 1; }

private:
    std::vector<Handle<Unit>> targets_;
};

} // namespace velmora
