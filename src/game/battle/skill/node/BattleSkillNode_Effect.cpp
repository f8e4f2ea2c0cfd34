/*
 * Runs one visual effect from creation to return. Init creates it switched off, places it, chooses
 * its look, switches it on and only then settles its length. Each step counts time and, during
 * skill directing or a changed attack speed, also drives the particles by hand. An effect riding
 * on a battle object gets a long provisional length, which is cut down when that object goes.
 */
#include "game/battle/skill/node/BattleSkillNode_Effect.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/unit/ParticleLifeTimeSetter.h"
#include "game/battle/unit/Unit.h"
#include "game/data/UnitTables.h"
#include "game/services/InputManager.h"
#include "game/services/ResourceManager.h"

namespace velmora {
namespace {

// Only a placeholder for an attached effect: OnBattleObjectDestroyed replaces it with the real
// end.
constexpr float kAttachedEffectLength = 99;

} // namespace

void BattleSkillNode_Effect::Init() {
    Placement::Retarget(*this);
    const ObjectHandle anchor = Placement::Marker(sendUnitBase, nodeData.createOriginType);
    // A battle object takes precedence over `makeChild`; with neither, the effect has no parent
    // and stays where it was put.
    const ObjectHandle parent = nodeData.attachBattleObject ? Placement::SenderObject(*this)
                                : nodeData.makeChild        ? anchor
                                                            : nullptr;
    if (!anchor || (nodeData.attachSkillDirecting && !parent))
        return;

    effectObj_ = ResourceManager::Instance->CreateEffectObject(GetBattleType(), nodeData.effectPath, parent, false);
    // It is placed while off, so that it starts from its beginning and in the right spot.
    effectObj_->SetActive(false);
    Place(anchor);
    Placement::ChooseLook(*effectObj_, *skill);
    effectObj_->SetActive(true);
    SetLength();
    if (skill->skillNodeManager->ExistSkillDirecting(*unitBase))
        SkillDirectingOnOff(true);
}

void BattleSkillNode_Effect::Place(ObjectHandle anchor) {
    const Vec3 position = Placement::Position(*this, nodeData, anchor, nodeData.LocalPoint());
    // Measured from the anchor's plain local point to the final position, so it holds just what
    // the placement added. Update uses it again for turning.
    direction_ = position - anchor->LocalToWorld(nodeData.LocalPoint());
    const float scale = skill->GetParamValue(nodeData.scale, 0.f) * skill->GetParamValue(nodeData.scale2, 0.f);
    effectObj_->SetPosition(position);
    effectObj_->SetLocalScale(Vec3(nodeData.useFxScale ? sendUnitBase->unitData->fxScale : scale));
    Placement::Turn(*effectObj_, *this, nodeData.rotType, direction_, Euler(nodeData.rot));
}

void BattleSkillNode_Effect::SetLength() {
    const bool wantsAnimator = nodeData.playTimeType == SkillNodeData::PlayTimeType::AnimatorTime;
    const Handle<Animator> animator = wantsAnimator ? effectObj_->GetComponent<Animator>() : nullptr;
    playTimeLength =
        SenderLengthOr(ParamLengthOr(animator ? animator->CurrentLength() : nodeData.GetPlayTimeLength(*unitBase)));
    // The particles get the length before the attached case below overwrites it.
    if (FollowsSenderTime())
        if (const auto setter = effectObj_->GetComponent<ParticleLifeTimeSetter>())
            setter->SetLifeTime(playTimeLength);
    if (nodeData.attachBattleObject)
        playTimeLength = kAttachedEffectLength;
}

bool BattleSkillNode_Effect::Update(float deltaTime) {
    // An effect that follows its sender's time ends with the sender, even if time is left.
    if (!effectObj_ || (FollowsSenderTime() && triggerSendNode->destroyed))
        return false;
    if (nodeData.rotType == SkillNodeData::RotType::MoveDirection)
        Placement::Turn(*effectObj_, *this, nodeData.rotType, direction_, Euler(nodeData.rot));
    DriveParticles(isSkillDirectingMode_ || unitBase->isChangedAttackSpeedNormalAttack, deltaTime);
    return Advance(deltaTime);
}

void BattleSkillNode_Effect::DriveParticles(bool byHand, float deltaTime) {
    // The exchange gives the previous mode while storing the new one. Going from hand to free, it
    // yields true, so Play runs once; on the next free step it yields false and the method returns
    // early.
    if (!std::exchange(isDrivenByHand_, byHand) && !byHand)
        return;
    for (const Handle<ParticleSystem> particles : effectObj_->GetComponentsInChildren<ParticleSystem>()) {
        if (byHand)
            particles->Simulate(deltaTime, false, false);
        else
            particles->Play(false);
    }
}

void BattleSkillNode_Effect::SkillDirectingOnOff(bool on) {
    if (!effectObj_)
        return;
    isSkillDirectingMode_ = on;
    effectObj_->SetLayerRecursively(on ? InputManager::Instance->skillBrightUnitLayer
                                       : InputManager::Instance->unitLayer);
    // An effect may already be partly played when directing begins, so the particles are given the
    // whole `playTime` here. The steps that follow add only their own delta.
    if (on)
        for (const Handle<ParticleSystem> particles : effectObj_->GetComponentsInChildren<ParticleSystem>())
            particles->Simulate(playTime, false, true);
    DriveParticles(on, 0);
}

void BattleSkillNode_Effect::OnBattleObjectDestroyed() {
    if (!nodeData.attachBattleObject || !effectObj_ || !unitBase->battle)
        return;
    // The effect must leave its parent to outlast it. With 3 seconds played and a delay of 0.5,
    // the length becomes 3.5, so half a second remains.
    effectObj_->SetParent(ResourceManager::Instance->GetContainer(GetBattleType()).effectContainer);
    playTimeLength = playTime + nodeData.delayDestroyOnBo;
}

void BattleSkillNode_Effect::Destroy() {
    destroyed = true;
    // Layer and particle mode are put back while the handle is still set, before the object is
    // given up.
    if (isSkillDirectingMode_)
        SkillDirectingOnOff(false);
    ResourceManager::Instance->ReturnEffectObj(GetBattleType(), nodeData.effectPath,
                                               std::exchange(effectObj_, nullptr));
}

} // namespace velmora
