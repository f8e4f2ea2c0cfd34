/*
 * Pairs the stored settings of a shake with the node that plays them: the node's constructor turns
 * the stored curve into noiseCurve_, and Update scales its value by maxAmplitude.
 */
#pragma once

#include "engine/core/Curve.h"
#include "game/battle/skill/node/BattleSkillNode.h"
#include "game/utility/SerializableValues.h"

namespace velmora {

struct SkillNodeData_CameraShake : SkillNodeData {
    SkillNodeData_CameraShake()
        : SkillNodeData(SkillNodeType::CameraShake, {.destroyWithSkillEnd = false,
                                                     .destroyWithUnitDead = false,
                                                     .onlyOnce = true,
                                                     .triggerType = TriggerType::OnTrigger,
                                                     .startTime = 1,
                                                     .startTriggerName = "OnHit",
                                                     .playTimeLength = 0.2f}) {}

    float GetPlayTimeLength(const Unit&) override { return NodeTimeOr(0); }

    // Upper limit of a draw where the curve is 1; where the curve is 0.5, a value of 2 gives draws
    // from 0 to 1.
    float maxAmplitude = 2;
    sAnimationCurve curve;

    ENGINE_DERIVED_FIELDS(SkillNodeData, maxAmplitude, curve);
};

/// Draws the two offsets of a shake from the shared generator at every step, but moves no camera.
class BattleSkillNode_CameraShake : public BattleSkillNodeOf<SkillNodeData_CameraShake> {
public:
    // The base must have set unitBase by the time the body runs, since the play time is asked for
    // with that unit.
    explicit BattleSkillNode_CameraShake(SkillNodeArgs args);

    bool Update(float deltaTime) override;

private:
    Curve noiseCurve_;
};

} // namespace velmora
