#pragma once

#include "game/battle/Battle.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/skill/node/BattleSkillNode_BattleAction.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "support/game/GameTest.h"

namespace velmora {

/// A real battle in which nobody acts or walks unless the test makes them.
class SkillTest : public GameTest {
protected:
    static constexpr float kStep = 0.01f;

    void SetUp() override;
    void TearDown() override { battle = nullptr; }

    /// A unit at level 1, of the star and private-weapon star given.
    Unit& Spawn(const std::string& id, TeamType team, Vec3 position, StarType star = StarType::s0, int privateStar = 0);
    Unit& Hero(Vec3 position = kZero) { return Spawn("048_lucrecia", TeamType::player, position); }
    /// One that no test kills by accident.
    Unit& Foe(Vec3 position);
    void Run(float seconds);
    BattleSkillNodeManager& Nodes() const { return *battle->skillNodeManager; }

    /// Starts a use of the caster's skill, with another definition when one is given.
    static SkillPtr Use(Unit& caster, std::string_view skillName, Unit* target, std::string_view definition = {});
    /// Starts an action as a card does, without a skill.
    std::shared_ptr<BattleSkillNode_BattleAction> Apply(Unit& caster, Unit& target, BattleActionType kind,
                                                        SkillNodeData_BattleAction::OverrideSkillValue values);
    /// How many objects that skills have taken from the pools are showing.
    int ObjectsInUse() const;

    std::shared_ptr<Battle> battle;

private:
    std::set<std::string> skillObjectNames_;
};

} // namespace velmora
