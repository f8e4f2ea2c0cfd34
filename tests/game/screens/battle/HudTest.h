/*
 * Starts stage_0005 with its wave list emptied and automatic movement and fighting switched off,
 * so units act on a field the test controls. Enter sets hud and battle together, and the other
 * helpers reach the units through battle, so a test that changes stage goes through Enter again to
 * keep the two in step.
 */
#pragma once

#include "game/battle/BattleManager.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/BattleStateManager.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/Tables.h"
#include "game/screens/battle/ui_battle_main.h"
#include "game/ui/UIManager.h"
#include "support/game/GameTest.h"

namespace velmora {

/// The starting team in a battle with its HUD, on a field that no monster enters unless the test sends one.
class HudTest : public GameTest {
protected:
    void SetUp() override {
        Restart();
        game->Wait(1);
        Enter("stage_0005");
    }

    // The fixture shares ownership of the battle and outlives TearDown, so without this the battle
    // would stay alive until the fixture's destructor.
    void TearDown() override { battle.reset(); }

    void Enter(const std::string& stageId) {
        BattleManager::Instance->StartBattle(DM::Instance->stageData[stageId], User().GetTeamUnits());
        game->WaitFor("ui_battle_main");
        hud = UIManager::Latest<ui_battle_main>();
        battle = hud->battle;
        battle->unitManager->waveLineContinueType = WaveLineContinueType::ForceStop;
        battle->unitManager->waveInstanceList.clear();
        battle->ToggleAutoMoveAndBattle(false);
        game->Wait(0.5f);
    }

    Unit& Hero(size_t index) const { return *battle->unitManager->allyUnitList.at(index); }

    Unit& Spawn(const std::string& unitId, bool isBoss = false) const {
        BattleUnitInfo info;
        info.Init(std::make_shared<Packet_Unit>(unitId, 1, StarType::s0), 0, {0, 0, 9}, 0);
        info.isBoss = isBoss;
        battle->unitManager->ReserveToCreateUnit(info, TeamType::enemy);
        // Carries out the reservation at once, so the new enemy is already the last in the list
        // when it is returned.
        battle->unitManager->UpdateReservedOrder();
        return *battle->unitManager->enemyUnitList.back();
    }

    SelectCardInfo Request(const std::string& pickUpId, int count = 3, bool isGive = false) const {
        return {DM::Instance->battlePickUpData.Find(pickUpId), isGive, count, battle->unitManager->allyUnitList};
    }

    Handle<ui_battle_main> hud;
    std::shared_ptr<Battle> battle;
};

} // namespace velmora
