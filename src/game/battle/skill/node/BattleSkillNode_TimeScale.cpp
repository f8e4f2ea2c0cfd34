/*
 * Times a slowdown for the player's team; for any other team the first Update ends the node.
 */
#include "game/battle/skill/node/BattleSkillNode_TimeScale.h"

#include "game/battle/unit/Unit.h"

namespace velmora {

void BattleSkillNode_TimeScale::Init() {
    playTimeLength = ParamLengthOr(nodeData.GetPlayTimeLength(*unitBase));
}

bool BattleSkillNode_TimeScale::Update(float deltaTime) {
    return unitBase->IsPlayerTeam() && Advance(deltaTime);
}

} // namespace velmora
