/*
 * Chooses and plays the unit's animations and turns its body toward its target. UpdateAnimation
 * asks GetRecommendedAni for a stun, run or idle state and passes a change on to PlayAni.
 * PlayAniBySkill takes over with a clip of its own and keeps the skill node in
 * battleSkillNodeList_, which holds back the recommendations until the node is destroyed. Hits
 * play on a separate layer and leave currentBattleAni_ alone.
 */
#include "game/battle/unit/Unit.h"

#include "engine/animation/Animator.h"
#include "game/battle/Battle.h"
#include "game/battle/BattleStateManager.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/node/BattleSkillNode_BattleAction.h"
#include "game/data/BattleConfigData.h"
#include "game/data/GameConfigData.h"
#include "game/data/UnitTables.h"
#include "game/utility/VLUtility_Math.h"

namespace velmora {
namespace {

constexpr int kHitLayer = 1;
constexpr float kAnimationBlendTime = 0.1f;
// Angle turned per unit of step in UpdateLookAt.
constexpr float kTurnSpeed = 1440;

bool IsIdleAnimation(BattleAnimationType type) {
    return type == BattleAnimationType::Idle01 || type == BattleAnimationType::Idle02;
}

} // namespace

const std::map<BattleAnimationType, std::string> Unit::aniNameDic = {
    {BattleAnimationType::Idle01, "battle_idle_01"}, {BattleAnimationType::Idle02, "battle_idle_02"},
    {BattleAnimationType::Run, "share_run"},         {BattleAnimationType::Walk, "share_run"},
    {BattleAnimationType::Hit, "battle_hit_01"},     {BattleAnimationType::Stun, "battle_stun_01"}};

void Unit::InitAnimation() {
    if (unitData->isOpen)
        PlayAni(BattleAnimationType::Idle01, 0);
}

void Unit::UpdateAnimation() {
    // Destroyed nodes must go first, because GetRecommendedAni changes nothing while the list has
    // an entry.
    std::erase_if(battleSkillNodeList_, [](const auto& node) { return node->destroyed; });
    if (const BattleAnimationType next = GetRecommendedAni(); next != BattleAnimationType::DontChange)
        PlayAni(next, kAnimationBlendTime);
}

BattleAnimationType Unit::GetRecommendedAni() const {
    using enum BattleAnimationType;
    if (unitStateInfo.exile || !battleSkillNodeList_.empty())
        return DontChange;
    // Stun beats running and running beats idling, so a stunned unit that still needs to move gets
    // Stun.
    const BattleAnimationType wanted = unitStateInfo.stunAni ? Stun : pathFindInfo.needToMove ? Run : Idle01;
    return wanted == currentBattleAni_ ? DontChange : wanted;
}

void Unit::PlayAni(BattleAnimationType aniType, float transitionTime) {
    using enum BattleAnimationType;
    // A stun that is already playing is left to run on, even when the animator shows another clip.
    if (!sceneInfo || !sceneInfo->ani || unitStateInfo.exile || (aniType == Stun && currentBattleAni_ == Stun))
        return;
    const std::string& name = aniNameDic.at(aniType);
    // Stores the new type and tells whether it was already current. The type is recorded even when
    // no cross-fade follows below.
    const bool isRepeat = std::exchange(currentBattleAni_, aniType) == aniType;
    // Running hides the weapon for every unit, while walking hides it for all but heroes, although
    // both use the same clip.
    sceneInfo->ShowHideWeapon(aniType != Run && (aniType != Walk || unitData->unitType == UnitType::hero));

    Animator& animator = *sceneInfo->ani;
    // A repeated type is skipped only if its clip is really the current one; otherwise it is faded
    // in again. Hit is exempt, so that each request restarts it.
    if (isRepeat && aniType != Hit && animator.CurrentClip() == animator.FindClip(name))
        return;
    // With noIdleHitAni_ set, idle becomes the current type but the animator keeps what it was
    // playing.
    if (!(noIdleHitAni_ && IsIdleAnimation(aniType)))
        animator.CrossFade(name, transitionTime);
}

void Unit::PlayAniBySkill(std::shared_ptr<BattleSkillNode> skillNode, std::string_view aniName, float transitionTime,
                          bool playSubAni) {
    if (!sceneInfo || !sceneInfo->ani || unitStateInfo.exile)
        return;
    // Only a real skill used during the battle brings the weapon back; directings and skills after
    // the end leave it as it is.
    if (skillNode->skill && skillNode->skill->skillData->skillType == SkillType::skill &&
        battle->battleStateManager->battleEndState == BattleEndState::inBattle)
        sceneInfo->ShowHideWeapon(true);
    // No recommendation equals this type, so once the nodes are gone the next UpdateAnimation
    // moves on to stun, run or idle.
    currentBattleAni_ = BattleAnimationType::AniBySkill;
    battleSkillNodeList_.push_back(std::move(skillNode));

    sceneInfo->ani->speed = 1;
    sceneInfo->ani->CrossFade(aniName, transitionTime);
    if (playSubAni && sceneInfo->subAni)
        sceneInfo->subAni->CrossFade(aniName, transitionTime);
}

void Unit::PlayHitAni() {
    if (unitTypeData->ignoreHitMotion || noIdleHitAni_ || !sceneInfo || !sceneInfo->ani)
        return;
    const GameConfigData& config = GameConfigData::Instance();
    // An override replaces the configured weight, but the multiplier below still applies to it. An
    // override of 0.5 with a multiplier of 0.8 gives 0.4.
    const float weight = overrideHitLayerWeight_.value_or(
        IsIdleAnimation(currentBattleAni_) ? config.hitMotionLayerWeightIdle : config.hitMotionLayerWeight);
    sceneInfo->ani->SetLayerWeight(kHitLayer, weight * BattleConfigData::Instance().hitAnimationBlendWeightMulti);
    sceneInfo->ani->CrossFade(aniNameDic.at(BattleAnimationType::Hit), 0, kHitLayer);
}

void Unit::UpdateLookAt(float step) {
    // While a skill is in use its own look-at target counts, otherwise the attack target. A charm
    // in buff overrides both with the unit that cast it.
    Handle<Unit> target = usingSkill ? lookAtTargetInSkillTimeBase : targetUnitBase;
    const auto charm = std::ranges::find_if(buff, [](const auto& action) {
        return action->battleActionCC && action->battleActionCC->ccType == CCType::charm;
    });
    if (charm != buff.end())
        target = (*charm)->unitBase;
    SceneObject* body = Body();
    if (unitTypeData->lookAtLock || !body || !target || !target->Body())
        return;

    const Vec3 forward = GroundDirection(body->Forward());
    const Vec3 wanted = GroundDirection(target->Postion() - body->Position());
    // The direction is zero when both stand on the same ground point, which leaves no angle to
    // turn by.
    if (wanted == kZero || VLUtility::Approximately(forward, wanted))
        return;
    const float angle = SignedAngle(forward, wanted, kUp);
    // The turn snaps once the rest is within reach. With a step of 0.02 the reach is 28.8, so an
    // angle of 90 takes three partial turns to 86.4 and the fourth call sets the direction
    // exactly.
    const float reach = step * kTurnSpeed;
    if (reach >= std::abs(angle))
        body->SetForward(wanted);
    else
        body->SetRotation(AngleAxis(std::copysign(reach, angle), kUp) * body->Rotation());
}

} // namespace velmora
