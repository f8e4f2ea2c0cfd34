/*
 * Plays a named clip on the target and keeps the node's time against a length taken from the clip,
 * the data or the sending node. Init stores the animator once the model proves to have animations,
 * and Update uses it to seek the clip again. Simulate needs no node and poses a unit directly.
 */
#include "game/battle/skill/node/BattleSkillNode_Animation.h"

#include "engine/animation/Animator.h"
#include "game/battle/unit/SceneUnitInfo.h"
#include "game/battle/unit/Unit.h"

namespace velmora {
namespace {

const AnimationClip* FindUnitClip(const Unit& unit, std::string_view name) {
    return unit.sceneInfo && unit.sceneInfo->ani ? unit.sceneInfo->ani->FindClip(name) : nullptr;
}

} // namespace

float SkillNodeData_Animation::GetPlayTimeLength(const Unit& unit) {
    const AnimationClip* clip =
        playTimeType == PlayTimeType::AnimationTimeLength ? FindUnitClip(unit, aniName) : nullptr;
    // A missing clip, model or animator falls back to the configured length.
    return clip ? clip->length : playTimeLength;
}

void BattleSkillNode_Animation::Init() {
    Unit& target = *sendUnitBase;
    // Leaving here keeps playTimeLength at 0, so the first update ends the node.
    if (!target.sceneInfo)
        return;
    SceneUnitInfo& scene = *target.sceneInfo;
    if (nodeData.bossPhaseSelectorIndex >= 0)
        scene.SelectPhase(nodeData.bossPhaseSelectorIndex);
    if (nodeData.isChangeWeaponStatus)
        scene.ShowHideWeapon(nodeData.isShowWeapon);
    if (!scene.ani || !scene.ani->animations)
        return;

    animator_ = scene.ani;
    playTimeLength = SenderLengthOr(nodeData.GetPlayTimeLength(target));
    const bool playSubAni = scene.subAni && scene.subAni->FindClip(nodeData.aniName);
    target.PlayAniBySkill(shared_from_this(), nodeData.aniName, nodeData.transitionDuration, playSubAni);
    target.SetNoIdleHitAni(nodeData.noIdleAni);
}

bool BattleSkillNode_Animation::Update(float deltaTime) {
    const bool hasTimeLeft = Advance(deltaTime);
    if (animator_ && sendUnitBase->isChangedAttackSpeedNormalAttack) {
        // The position is a share of the state's length: 0.5 seconds into a state of 2 seconds
        // seeks to 0.25.
        const float stateLength = animator_->CurrentLength();
        animator_->Play(nodeData.aniName, 0, stateLength > 0 ? Clamp01(playTime / stateLength) : 1);
    }
    return hasTimeLeft;
}

void BattleSkillNode_Animation::Simulate(SkillNodeData_Animation& data, const Unit& unit, float time) {
    const AnimationClip* clip = FindUnitClip(unit, data.aniName);
    const float elapsed = time - data.startTime;
    const bool isOver =
        data.triggerType == SkillNodeData::TriggerType::AtTime && elapsed > data.GetPlayTimeLength(unit);
    // A found clip also proves that sceneInfo and its animator exist, which the lines below rely
    // on. With a start time of 1, a time of 1.5 and a clip of 2 seconds, the pose is taken at
    // 0.25.
    if (!clip || elapsed <= 0 || elapsed > clip->length || isOver)
        return;
    unit.sceneInfo->ani->speed = 0;
    unit.sceneInfo->ani->Play(data.aniName, 0, elapsed / clip->length);
}

} // namespace velmora
