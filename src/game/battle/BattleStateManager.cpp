/*
 * Takes a battle from its running state to its result. The constructor picks the conditions by
 * battle type, Update tests them, and the first list that holds fixes battleEndState and raises
 * waitForBattleEnd. Later updates hold back until no unit is dying or directing, then lower the
 * flag and start a routine that pauses, shows the result and closes the log. Conditions are tested
 * only in the inBattle state, so a decided result stands unless the state is set from outside.
 */
#include "game/battle/BattleStateManager.h"

#include "game/battle/BattleManager.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/log/BL.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/StageTables.h"
#include "game/data/UnitTables.h"
#include "game/record/Packet_BattleStatisticsInfo.h"
#include "game/services/VelmoraManager.h"

namespace velmora {
namespace {

constexpr float kPauseBeforeResult = 1;

// Either side running low counts as a win: the first enemy below 0.5, or the ally "intro_cathy"
// below 0.3. Nobody has to die for it.
bool IsIntroWon(const UnitManager& units) {
    if (!units.enemyUnitArray.empty() && units.enemyUnitArray.front()->unitStatus->hpPercent() < 0.5f)
        return true;
    return std::ranges::any_of(units.allyUnitArray, [](const Unit* ally) {
        return ally->unitStatus->unitStrId == "intro_cathy" && ally->unitStatus->hpPercent() < 0.3f;
    });
}

} // namespace

BattleStateManager::BattleStateManager(Battle& battle) : timeOverInSec(battle.Stage().timeLimit), battle_(battle) {
    // Other battle types keep their lists empty here, and an empty list never holds, so Update
    // only counts their time.
    if (battle.Type() != BattleType::arena && battle.Type() != BattleType::outField)
        return;
    winCheckTypes = {battle.Type() == BattleType::arena ? CheckType::allWaveFinished : CheckType::bossDead};
    lostCheckTypes = {CheckType::allyAllDead, CheckType::timeOver};
}

void BattleStateManager::Update(float deltaTime) {
    playTime += deltaTime;
    // This must come before the inBattle test: the state already names the result while the last
    // deaths play, and the other order would return without ever finishing the battle.
    if (waitForBattleEnd)
        return UpdateWaitForBattleEnd();
    if (battleEndState != BattleEndState::inBattle)
        return;

    // A battle that is won and lost in the same frame is won.
    if (Check(nextWaveCheckTypes, CheckOperator::and_)) {
        // Leaving inBattle stops all further tests, so OnEndWave is called once for the wave.
        // Testing resumes only when the state is set back.
        battleEndState = BattleEndState::waitForNextWave;
        battle_.skillNodeManager->OnEndWave();
    } else if (Check(winCheckTypes, CheckOperator::or_)) {
        ReadyToBattleEnd(BattleEndState::win);
    } else if (Check(lostCheckTypes, CheckOperator::or_)) {
        ReadyToBattleEnd(BattleEndState::defeat);
    } else if (Check(drawCheckTypes, CheckOperator::and_)) {
        ReadyToBattleEnd(BattleEndState::draw);
    } else if (Check(battleEndCheckTypes, CheckOperator::and_)) {
        ReadyToBattleEnd(BattleEndState::battleEnd);
    }
}

void BattleStateManager::ReadyToBattleEnd(BattleEndState state) {
    battleEndState = state;
    // With the flag up AbleToUseSkill stays true, so skills can still play out although the result
    // is fixed.
    waitForBattleEnd = true;
}

bool BattleStateManager::Check(std::span<const CheckType> types, CheckOperator op) const {
    const auto holding = std::ranges::count_if(types, [this](CheckType type) { return Holds(type); });
    // The count must be above 0 because an empty list would otherwise pass and_ with 0 == 0. With
    // one of two types holding, or_ passes and and_ does not.
    return holding > 0 && (op == CheckOperator::or_ || holding == std::ssize(types));
}

bool BattleStateManager::Holds(CheckType type) const {
    const UnitManager& units = *battle_.unitManager;
    switch (type) {
    // A free resurrection in hand holds off the defeat: with a count of 1 and nobody alive, this
    // is still false.
    case CheckType::allyAllDead: return !units.ExistAliveTeam(TeamType::player) && battle_.freeResurrectionCount < 1;
    case CheckType::enemyAllDead: return units.IsWaveFinished() && !units.ExistAliveTeam(TeamType::enemy);
    case CheckType::bossDead: return units.IsWaveFinished() && !units.ExistBoss();
    case CheckType::timeOver: return playTime >= timeOverInSec;
    case CheckType::introWin: return IsIntroWon(units);
    case CheckType::allWaveFinished: return units.IsWaveFinished();
    // remainWave, defenseSuccess and controlAdventureWin land here, so an and_ list that contains
    // one of them can't hold.
    default: return false;
    }
}

void BattleStateManager::UpdateBattleTargetGroup() {
    // std::exchange returns the old value, so only the first call sees false and gets through.
    if (!std::exchange(cameraSetToBattleMode_, true))
        battle_.RefreshCameraTargets();
}

bool BattleStateManager::ExistDirectingUnit() const {
    return std::ranges::any_of(battle_.unitManager->allUnitArray, [](const Unit* unit) {
        return unit->usingDirecting && unit->unitData->unitBattleType == UnitBattleType::normal;
    });
}

void BattleStateManager::UpdateWaitForBattleEnd() {
    if (!battle_.unitManager->dyingUnits.empty() || ExistDirectingUnit())
        return;
    // Lowered before the routine starts, or the next update would stop that routine and start it
    // afresh, and the pause would never run out.
    waitForBattleEnd = false;
    VelmoraManager::Instance->StopRoutine(endRoutine_);
    endRoutine_ = VelmoraManager::Instance->StartRoutine(WaitAndEndBattle(&battle_));
}

Routine BattleStateManager::WaitAndEndBattle(Handle<Battle> battle) {
    for (Unit* unit : battle->unitManager->allUnitArray)
        unit->PlayAni(BattleAnimationType::Idle01, 0);
    co_await Seconds(kPauseBeforeResult);
    // The battle can end during the pause, which is why the routine is static, takes a handle
    // instead of `this`, and asks again here.
    if (IsOver(battle))
        co_return;

    const bool isWin = battle->battleStateManager->battleEndState == BattleEndState::win;
    // The captured shared pointer keeps the battle alive for as long as the result screen holds
    // this action.
    const Action leave = [kept = battle->shared_from_this()] {
        BattleManager::Instance->UnloadBattleScene(*kept, "ui_main");
    };
    BattleScreens::ShowResult(*battle, isWin, leave);
    battle->bl->OnBattleEnd();
    // A battle that has a replayManager closes its log but does not write it out.
    if (!battle->replayManager)
        battle->bl->SerializeBL();
}

std::vector<UnitPtr> BattleStateManager::GetAllUnit() const {
    const UnitManager& units = Require(battle_.unitManager);
    std::vector<UnitPtr> all = units.allUnitList;
    all.insert(all.end(), units.deadList.begin(), units.deadList.end());
    all.insert(all.end(), units.dyingUnits.begin(), units.dyingUnits.end());
    return all;
}

std::vector<UnitPtr> BattleStateManager::GetAllyUnit() const {
    std::vector<UnitPtr> heroes = GetAllUnit();
    // The choice is by unit type and not by team. Dead and dying heroes stay in, so
    // GetDefenseKillCount still counts their kills.
    std::erase_if(heroes, [](const UnitPtr& unit) { return unit->unitData->unitType != UnitType::hero; });
    return heroes;
}

int BattleStateManager::GetDefenseKillCount() const {
    int kills = 0;
    for (const UnitPtr& hero : GetAllyUnit())
        kills += hero->unitStatus->statisticsInfo->killCount;
    return kills;
}

} // namespace velmora
