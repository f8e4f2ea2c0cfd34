#pragma once

#include "game/battle/skill/node/BattleSkillNode.h"
#include "game/battle/skill/node/Placement.h"

namespace velmora {

struct SkillNodeData_Effect : PlacedNodeData {
    SkillNodeData_Effect()
        : PlacedNodeData(
              SkillNodeType::Effect,
              {.destroyWithSkillEnd = false, .destroyWithUnitDead = false, .startTime = 0.8f, .playTimeLength = 2}) {}

    float GetPlayTimeLength(const Unit&) override { return NodeTimeOr(0.1f); }

    std::string effectPath;
    bool useBackOffset = false;
    float moreBackOffsetAmount = 0;
    ParamField<float> scale2{1};
    RotType rotType = RotType::LocalEulerXYZ;
    Vec3 rot{-90, 0, 0};
    /// Rides on the trigger's battle object, and lasts `delayDestroyOnBo` longer than it.
    bool attachBattleObject = false;
    float delayDestroyOnBo = 0;
    /// Shows nothing unless it has something to follow.
    bool attachSkillDirecting = false;
    /// Takes its scale from the target's row instead.
    bool useFxScale = false;

    ENGINE_DERIVED_FIELDS(PlacedNodeData, effectPath, useBackOffset, moreBackOffsetAmount, scale2, rotType, rot,
                          attachBattleObject, delayDestroyOnBo, attachSkillDirecting, useFxScale);
};

/// Shows a pooled effect on a unit, on a battle object or on the ground. By default it outlives both its use
/// and its target.
class BattleSkillNode_Effect : public BattleSkillNodeOf<SkillNodeData_Effect> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override;
    bool Update(float deltaTime) override;
    void Destroy() override;

    void SkillDirectingOnOff(bool on);
    /// The battle object that came with its trigger has gone.
    void OnBattleObjectDestroyed();

private:
    void Place(ObjectHandle anchor);
    void SetLength();
    /// Steps the particles by the caster's time, or leaves them to run by the game's again.
    void DriveParticles(bool byHand, float deltaTime);

    ObjectHandle effectObj_;
    Vec3 direction_;
    bool isSkillDirectingMode_ = false;
    bool isDrivenByHand_ = false;
};

} // namespace velmora
