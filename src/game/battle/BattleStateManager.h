#pragma once

#include "game/battle/BattleFwd.h"

#include <span>

namespace velmora {

/// Decides when a battle is won or lost, waits for the last deaths to play out, and then brings up the
/// result and writes the log. Battles of the lobby and of the tools have no conditions, and never end.
class BattleStateManager {
public:
    enum class CheckType {
        allyAllDead,
        enemyAllDead,
        bossDead,
        timeOver,
        remainWave,
        defenseSuccess,
        introWin,
        controlAdventureWin,
        allWaveFinished
    };
    enum class CheckOperator { and_, or_ };

    explicit BattleStateManager(Battle& battle);

    void Update(float deltaTime);
    /// Points the camera at the squad, the first time only.
    void UpdateBattleTargetGroup();

    bool IsInBattle() const { return AbleToUseSkill() || battleEndState == BattleEndState::waitForNextWave; }
    bool AbleToUseSkill() const { return battleEndState == BattleEndState::inBattle || waitForBattleEnd; }
    bool ExistDirectingUnit() const;
    /// An empty list never holds.
    bool Check(std::span<const CheckType> types, CheckOperator op) const;

    void SetBattleState(BattleEndState state) { battleEndState = state; }
    void ReadyToBattleEnd(BattleEndState state);

    /// The registered units, then the dead and the dying.
    std::vector<UnitPtr> GetAllUnit() const;
    std::vector<UnitPtr> GetAllyUnit() const;
    int GetDefenseKillCount() const;

    BattleEndState battleEndState = BattleEndState::inBattle;
    /// The end is decided, and deaths and directings are still playing.
    bool waitForBattleEnd = false;
    std::vector<CheckType> nextWaveCheckTypes;
    std::vector<CheckType> winCheckTypes;
    std::vector<CheckType> lostCheckTypes;
    std::vector<CheckType> drawCheckTypes;
    std::vector<CheckType> battleEndCheckTypes;
    float timeOverInSec = 0;
    float energyPerKillAlly_coef = 1;
    float playTime = 0;

private:
    bool Holds(CheckType type) const;
    void UpdateWaitForBattleEnd();
    static Routine WaitAndEndBattle(Handle<Battle> battle);

    Battle& battle_;
    bool cameraSetToBattleMode_ = false;
    RoutineHandle endRoutine_;
};

} // namespace velmora
