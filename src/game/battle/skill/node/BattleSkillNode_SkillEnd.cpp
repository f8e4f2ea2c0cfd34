/*
 * Asks the skill to end when this node is destroyed; only the Delay type takes its length from the
 * data.
 */
#include "game/battle/skill/node/BattleSkillNode_SkillEnd.h"

#include "game/battle/skill/BattleSkill.h"

namespace velmora {

void BattleSkillNode_SkillEnd::Init() {
    if (nodeData.skillEndType == SkillEndType::Delay)
        playTimeLength = ParamLengthOr(nodeData.playTimeLength);
}

void BattleSkillNode_SkillEnd::Destroy() {
    if (skill->isInUse && !std::exchange(destroyed, true))
        skill->RequestEnd();
}

} // namespace velmora
