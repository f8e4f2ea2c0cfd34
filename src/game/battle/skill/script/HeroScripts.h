#pragma once

#include "game/battle/skill/script/ScriptBehaviours.h"

namespace velmora {

/// Starts the animation of the shark that the skill calls up.
class SkillScript_014_selachi_ultimateSkill : public SkillScript {
public:
    void OnBattleObjectCreated(BattleSkillNode_BattleObject& node) override;
};

/// Private equipment strengthens the attack boost of noble heroes.
class SkillScript_016_teru_ultimateSkill : public SkillScript {
public:
    void ExecutedByBattleAction(BattleSkillNode_BattleAction& node) override;
};

/// Blinks behind the target and back. Meanwhile only the skill's own triggers show or hide the weapon.
class SkillScript_036_leo_ultimateSkill : public SkillScript {
public:
    void StartSkill() override;
    void EndSkill() override { LockWeapon(false); }
    void OnTrigger(const SkillTriggerInfo& info) override;

private:
    void LockWeapon(bool locked);
    void MoveBehindTarget();

    Vec3 comeBackPosition_;
};

/// The defence boost grows with each of up to three hits.
class SkillScript_038_greg_ultimateSkill : public SkillScript {
public:
    void ExecutedByBattleAction(BattleSkillNode_BattleAction& node) override;

private:
    int hitCount_ = 0;
};

/// Hits stunned and exposed targets harder. Private equipment strengthens the attack boost of wild heroes.
class SkillScript_043_mikel_ultimateSkill : public SkillScript {
public:
    void ExecutedByBattleAction(BattleSkillNode_BattleAction& node) override;
};

/// Answers "OnStart" with "OnBigSize" or "OnNormalSize", by the size of its sender.
class SkillScript_044_pamela_ultimateSkill : public SkillScript {
public:
    void OnTrigger(const SkillTriggerInfo& info) override;
    void ExecutedByBattleAction(BattleSkillNode_BattleAction& node) override;
};

/// Raises "OnKillOnce" when the main strike fells the skill's target.
class SkillScript_047_yarka_ultimateSkill : public SkillScript {
public:
    void ExecutedByBattleAction(BattleSkillNode_BattleAction& node) override;
};

/// Three shots: a single target takes the middle one, and two take the outer ones.
class SkillScript_048_lucrecia_ultimateSkill : public ShotSequenceScript {
    int TargetOfShot(int shot, int targets) const override;
};

/// The shield of the private weapon takes its size from the second value.
class SkillScript_050_arzen_ultimateSkill : public SkillScript {
public:
    void ExecutedByBattleAction(BattleSkillNode_BattleAction& node) override;
};

} // namespace velmora
