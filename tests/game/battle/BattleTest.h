#pragma once

#include "game/battle/BattleManager.h"
#include "game/battle/BattleStateManager.h"
#include "game/battle/skill/node/BattleSkillNode_BattleAction.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/services/MainSceneTest.h"
#include "game/services/ResourceManager.h"

namespace velmora {

class VirtualJoystick;

/// Real battles on the game's own tables and scenes, with no windows at all.
class BattleTest : public MainSceneTest {
protected:
    using ActionValues = SkillNodeData_BattleAction::OverrideSkillValue;

    BattleTest();
    ~BattleTest() override;

    static UnitRecords Heroes(const std::vector<std::string>& ids, int level = 1);
    void Start(const StageData* stageData, const UnitRecords& heroes);
    void Start(const std::string& stageId, const UnitRecords& heroes) { Start(Tables().stageData[stageId], heroes); }
    /// An arena in which nothing spawns, and nobody fights unless the test switches that on.
    void StartEmpty(const std::vector<std::string>& heroIds = {"048_lucrecia"});

    /// In the battle's own seconds.
    void Run(float seconds);
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    bool RunToEnd(float seconds);
    void Steer(Vec3 direction);

    UnitManager& Units() const { return *battle->unitManager; }
    Unit& Hero(int index = 0) const { return *Units().allyUnitList.at(index); }
    BattleEndState EndState() const { return battle->battleStateManager->battleEndState; }
    Unit& Spawn(const std::string& id, Vec3 position, Handle<Unit> parent = {});
    static void Slay(Unit& unit) { unit.OnDamage(nullptr, 1e9f, DamageType::trueDamage, nullptr); }
    /// Starts an action on a unit, as a card or as the given skill would.
    void Apply(Unit& target, BattleActionType kind, ActionValues values, BattleSkill* skill = nullptr);

    std::unique_ptr<ResourceManager> resources;
    std::unique_ptr<BattleManager> battles;
    std::shared_ptr<Battle> battle;
};

} // namespace velmora
