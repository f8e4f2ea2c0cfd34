#pragma once

#include "game/battle/skill/node/BattleSkillNode.h"

namespace velmora {

struct SkillNodeData_LookAt : SkillNodeData {
    ENGINE_NESTED_ENUM(LookAtType, LookTarget, LookAttacker, LookBattleObject, LookForward);

    SkillNodeData_LookAt()
        : SkillNodeData(SkillNodeType::LookAt, {.triggerType = TriggerType::SkillStarting, .playTimeLength = 0.1f}) {}

    float GetPlayTimeLength(const Unit&) override { return NodeTimeOr(0); }

    LookAtType lookAtTarget = LookAtType::LookTarget;
    /// The unit goes on facing the skill's target for the rest of the use.
    bool followTarget = false;
    /// Euler angles added to the final heading.
    Vec3 offset;

    ENGINE_DERIVED_FIELDS(SkillNodeData, lookAtTarget, followTarget, offset);
};

/// Turns its target smoothly on the ground to face something.
class BattleSkillNode_LookAt : public BattleSkillNodeOf<SkillNodeData_LookAt> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override;
    bool Update(float deltaTime) override;
    void Destroy() override;

private:
    ObjectHandle ObjectToFace() const;

    Vec3 fromForward_;
    Vec3 toFoward_;
};

} // namespace velmora
