#pragma once

#include "game/data/Enums.h"
#include "game/utility/Prelude.h"

#include <memory>
#include <utility>
#include <vector>

// The names that the battle's headers share. Battles, units, skills and nodes are shared; every link
// that points back or sideways is a Handle.
namespace velmora {

class Battle;
class BattleInteractable;
class BattleObject;
class BattleSkill;
class BattleSkillNode;
class BattleSkillNode_BattleAction;
class BattleSkillNodeManager;
class SceneUnitInfo;
class Unit;
class UnitManager;
class UnitStatus;

struct AbilityData;
struct BattlePickUpData;
struct Packet_Unit;
struct StageData;
struct StageWaveData;
struct UnitData;

using UnitPtr = std::shared_ptr<Unit>;
using SkillPtr = std::shared_ptr<BattleSkill>;
using AbilityList = std::vector<const AbilityData*>;
using UnitRecords = std::vector<std::shared_ptr<Packet_Unit>>;

} // namespace velmora
