#pragma once

#include "game/battle/skill/node/BattleSkillNode.h"

namespace velmora {

/// Builds the node that the data's `nodeType` names. Throws for a type that has none, for one that cannot
/// be reserved when `reserved` is set, and for data of another class.
BattleSkillNodePtr MakeSkillNode(SkillNodeArgs args, bool reserved);

} // namespace velmora
