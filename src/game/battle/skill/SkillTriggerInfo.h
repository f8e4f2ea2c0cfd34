#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

class BattleObject;
class BattleSkillNode;
class Unit;

using BattleSkillNodePtr = std::shared_ptr<BattleSkillNode>;

/// One raised trigger. The nodes that it starts aim at its unit and may place themselves on its object.
struct SkillTriggerInfo {
    Handle<Unit> sendUnitBase;
    std::shared_ptr<BattleObject> sendBattleObject;
    std::string trigger;
    BattleSkillNodePtr sendNode;
};

} // namespace velmora
