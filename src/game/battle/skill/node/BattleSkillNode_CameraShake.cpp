/*
 * Reads a strength from the curve for the time played and spends two random draws on it.
 */
#include "game/battle/skill/node/BattleSkillNode_CameraShake.h"

#include "game/battle/unit/Unit.h"
#include "game/utility/VLRandom.h"

namespace velmora {

BattleSkillNode_CameraShake::BattleSkillNode_CameraShake(SkillNodeArgs args)
    : BattleSkillNodeOf(std::move(args)), noiseCurve_(nodeData.curve.ToAnimationCurve()) {
    playTimeLength = SenderLengthOr(nodeData.GetPlayTimeLength(*unitBase));
}

bool BattleSkillNode_CameraShake::Update(float deltaTime) {
    const bool hasTimeLeft = Advance(deltaTime);
    const float amplitude = noiseCurve_.Evaluate(Progress()) * nodeData.maxAmplitude;
    // The results are dropped, but each draw advances the shared generator, so removing the loop
    // would change later random values.
    for (int axis = 0; axis < 2; ++axis)
        VLRandom::Range(0.f, amplitude);
    return hasTimeLeft;
}

} // namespace velmora
