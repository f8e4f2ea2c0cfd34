/*
 * Creates the damage effect at the target's position, keeps it for its play time and then gives it
 * back.
 */
#include "game/battle/skill/node/BattleSkillNode_DamageEffect.h"

#include "engine/animation/Animator.h"
#include "game/battle/unit/Unit.h"
#include "game/services/ResourceManager.h"

namespace velmora {

void BattleSkillNode_DamageEffect::Init() {
    effectObj_ = ResourceManager::Instance->CreateDamageEffect(GetBattleType(), sendUnitBase->Postion());
    const Handle<Animator> animator = effectObj_->GetComponentInChildren<Animator>();
    // Without an animator the length falls back to the node's own; a length from the sender is
    // considered over either.
    playTimeLength = SenderLengthOr(animator ? animator->CurrentLength() : nodeData.GetPlayTimeLength(*unitBase));
}

void BattleSkillNode_DamageEffect::Destroy() {
    destroyed = true;
    ResourceManager::Instance->ReturnDamageEffect(GetBattleType(), std::exchange(effectObj_, nullptr));
}

} // namespace velmora
