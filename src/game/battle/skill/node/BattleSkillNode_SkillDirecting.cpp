/*
 * Keeps the caster's spotlight on from OnStarted until the node is destroyed. SetSpotlight tells
 * both the caster's scene object, if there is one, and the skill's node manager, so the two stay
 * in step.
 */
#include "game/battle/skill/node/BattleSkillNode_SkillDirecting.h"

#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/unit/SceneUnitInfo.h"
#include "game/battle/unit/Unit.h"

namespace velmora {

BattleSkillNode_SkillDirecting::BattleSkillNode_SkillDirecting(SkillNodeArgs args)
    : BattleSkillNodeOf(std::move(args)) {
    // The trigger type and start time are forced here, whatever the data held.
    nodeData.triggerType = SkillNodeData::TriggerType::SkillStarting;
    nodeData.startTime = 0;
    playTimeLength = IsDirectingSkipped() ? 0 : ParamLengthOr(nodeData.playTimeLength);
}

void BattleSkillNode_SkillDirecting::Destroy() {
    // A repeated call does nothing, so it cannot put out a spotlight lit since.
    if (!std::exchange(destroyed, true))
        SetSpotlight(false);
}

void BattleSkillNode_SkillDirecting::OnStarted() {
    started_ = true;
    SetSpotlight(true);
}

void BattleSkillNode_SkillDirecting::SetSpotlight(bool on) {
    if (unitBase->sceneInfo)
        unitBase->sceneInfo->SkillDirectingOnOff(on);
    skill->skillNodeManager->SkillDirectingOnOff(*unitBase, on);
}

} // namespace velmora
