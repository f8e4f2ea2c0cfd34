/*
 * Raises a named trigger on a clock or once after a wait, and may raise another when it ends. Init
 * sets the length, Update decides by type whether to raise and whether to go on, and Destroy sends
 * the closing trigger if it has a name.
 */
#include "game/battle/skill/node/BattleSkillNode_SendTrigger.h"

#include "engine/core/Random.h"

namespace velmora {

void BattleSkillNode_SendTrigger::Init() {
    const bool hasOwnLength = nodeData.playTimeType == SkillNodeData::PlayTimeType::UseNodeTime;
    playTimeLength = hasOwnLength ? ParamLengthOr(nodeData.playTimeLength) : nodeData.delayTime;
}

bool BattleSkillNode_SendTrigger::Update(float deltaTime) {
    // Runs for every type, since the wait below reads playTime and nothing else here moves it.
    const bool hasTimeLeft = Advance(deltaTime);
    switch (nodeData.skillTriggerType) {
    case SkillTriggerType::OnTick:
        // Starts at 0, so the first update raises at once. With tick 1 and a deltaTime of 0.25 it
        // falls to -0.25, raises and becomes 0.75; carrying the remainder keeps the ticks from
        // drifting.
        leftTickTime_ -= deltaTime;
        if (leftTickTime_ <= 0) {
            leftTickTime_ += nodeData.tick;
            Send(nodeData.raiseTrigger);
        }
        return hasTimeLeft;
    case SkillTriggerType::Normal:
    case SkillTriggerType::Random:
        if (playTime < nodeData.delayTime2)
            return true;
        // The chance is drawn once, as the node ends on this update whether or not it raises.
        if (nodeData.skillTriggerType == SkillTriggerType::Normal || Random::Value() <= nodeData.randomChance)
            Send(nodeData.raiseTrigger);
        return false;
    default: return true;
    }
}

// It never counts as destroyed, so the effects that take their time from it play all of it.
void BattleSkillNode_SendTrigger::Destroy() {
    if (!nodeData.raiseOnEndTrigger.empty())
        Send(nodeData.raiseOnEndTrigger);
}

} // namespace velmora
