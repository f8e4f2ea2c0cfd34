/*
 * Describes and declares a node that answers damage with a short visual effect. The effect object
 * is held from Init to Destroy, and in between the steps only count time.
 */
#pragma once

#include "game/battle/skill/node/BattleSkillNode.h"

namespace velmora {

struct SkillNodeData_DamageEffect : SkillNodeData {
    // By default the node waits for the `OnDamage` trigger, and neither the end of the skill nor
    // the unit's death is set to cut the effect short.
    SkillNodeData_DamageEffect()
        : SkillNodeData(SkillNodeType::DamageEffect, {.destroyWithSkillEnd = false,
                                                      .destroyWithUnitDead = false,
                                                      .triggerType = TriggerType::OnTrigger,
                                                      .startTime = 0.8f,
                                                      .startTriggerName = "OnDamage",
                                                      .playTimeLength = 1}) {}

    float GetPlayTimeLength(const Unit&) override { return NodeTimeOr(1); }
};

/// Shows the shared damage effect where its target stands.
class BattleSkillNode_DamageEffect : public BattleSkillNodeOf<SkillNodeData_DamageEffect> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override;
    bool Update(float deltaTime) override { return Advance(deltaTime); }
    void Destroy() override;

private:
    ObjectHandle effectObj_;
};

} // namespace velmora
