#pragma once

#include "engine/core/Curve.h"
#include "game/battle/skill/node/BattleSkillNode.h"
#include "game/battle/skill/node/SkillNodeData_BattleAction.h"
#include "game/battle/unit/DamageType.h"

namespace velmora {

struct SkillValueData;

/// Applies one action from the caster to the target: damage, a heal, a buff, crowd control or a forced
/// movement. When the action lasts, the node is also the target's record of it: the unit lists the node
/// among its buffs, reads its values for its stats and runs its hooks at every hit.
class BattleSkillNode_BattleAction : public BattleSkillNodeOf<SkillNodeData_BattleAction> {
public:
    /// The attacking skill is null for a hit that comes from a card.
    using DamageFilter = std::function<float(BattleSkill*, float, DamageType)>;
    using DamageListener = std::function<void(BattleSkill*, float, DamageType)>;

    explicit BattleSkillNode_BattleAction(SkillNodeArgs args);

    void Init() override;
    bool Update(float deltaTime) override;
    void Destroy() override;
    void UpdateUnitStateInfo() override;

    BattleActionType Kind() const;
    void ExecuteBattleAction();
    /// The caster's table values for this action; either may be null.
    SkillValueData GetSkillValue() const;
    bool IsMiss() const;
    float GetDamage(const Unit& target, bool critical) const;
    float GetShieldAmount() const;
    void SetNeedToEnd() { needToEnd = true; }
    /// Gives the record its full time again. Periodic ticks keep their rhythm.
    void Refresh() { playTime = 0; }
    void BattleAction_heal(float amount);

    float value1 = 1;
    float value2 = 0;
    float value3 = 0;
    std::string strValue1;
    std::string strValue2;
    std::string strValue3;
    float multiplier = 1;
    float distance = 0;
    bool showSkillIcon = true;
    bool needToEnd = false;
    float leftShieldAmount = 0;
    int invincibleShiedlAmount = 0;
    float totalFinalApplyDamage = 0;

    /// The hooks of a hit, in the order they run.
    std::function<void()> onDamageAction;
    DamageFilter onPreCalcDamageActionChangeDamage;
    DamageListener onPreCalcDamageAction1;
    DamageFilter onCalcDamageAction;
    DamageListener onPostCalcDamageAction;

private:
    using Step = void (BattleSkillNode_BattleAction::*)();

    static BattleSkill* FindSkill(const Unit& unit, std::string_view name);

    void ResolveValues();
    float ResolveParam(bool useParam, const std::string& name, float literal) const;
    bool IsTargetImmune() const;
    /// Ends at the next update without having done anything.
    void Fizzle();
    void StartEffectSkill();
    void EndEffectSkill();
    /// What the kind does at once, or at the end of a delay.
    void Act();
    void Strike();
    void DealDamage(float base, DamageType type);
    void RemoveRecords();
    void GiveImmortalOnce();
    bool AddRecord();

    void StartBuff();
    void EndBuff();
    void InstallDamageHooks();
    void ChangeLocks();
    void ChangeCooldown(float amount);
    float AbsorbWithShield(float damage);
    float AbsorbWholeHit(float damage);
    void Reflect(const BattleSkill* attack, float damage, DamageType type);
    void Tick();

    void StartCrowdControl();
    void EndCrowdControl();
    void AttachToFirstSeat();
    void StartMovement(Step step);
    Vec3 MoveDirection() const;
    void MoveTo(Vec3 position);
    void SlideTo(float progress);
    void Slide();
    void Orbit();
    void Explode();
    void Spin();

    /// Runs at every update: a movement or a periodic tick.
    Step updateStep_ = nullptr;
    std::shared_ptr<BattleSkill> buffEffect_;
    /// Only a node that became a record has anything to undo.
    bool recorded_ = false;
    bool resisted_ = false;
    int hitCount_ = 0;
    float stepTime_ = 0;
    float timeCount_ = 0;
    float lastCheckTick_ = 0;
    float dotHealAmount_ = -1;
    float phaseOffset_ = 0;
    float delayTime_ = 0;
    Curve curve_;
    Vec3 startPos_;
    Vec3 goalPos_;
    Vec3 nowPos_;
};

} // namespace velmora
