/*
 * Walks a list of enemy wave lines and decides each frame whether the next one may start. Two
 * things hold a line back: the countdown in waveInterval and the continue type of the line before
 * it; the countdown stands still while that lock holds. UpdateWave tests the lock, starts what is
 * due and then updates the running instances, so a line started in a frame also gets its first
 * update there.
 */
#include "game/battle/unit/UnitManager.h"

#include "game/battle/BattleScreens.h"
#include "game/battle/StageWaveInstance.h"
#include "game/battle/interactable/BattleInteractAgent.h"
#include "game/data/StageTables.h"

namespace velmora {

void UnitManager::SetEnemyWaveData(std::vector<const StageWaveData*> waves) {
    waveDataList = std::move(waves);
    waveInterval = 0;
    waveLineContinueType = WaveLineContinueType::None;
    waveCount = 0;
}

void UnitManager::UpdateWave() {
    if (waveLineContinueType == WaveLineContinueType::None || TryReleaseWaveLock()) {
        waveLineContinueType = WaveLineContinueType::None;
        waveInterval -= deltaTime_;
        StartDueWaves();
    }
    for (const auto& instance : waveInstanceList) {
        instance->Update(deltaTime_);
        if (instance->IsNeedToDestroy())
            instance->Destroy();
    }
    std::erase_if(waveInstanceList, [](const auto& instance) { return instance->IsNeedToDestroy(); });
}

bool UnitManager::TryReleaseWaveLock() {
    // The locking instance has to be done first: until then, an enemy team that is empty for the
    // moment would pass as killed off.
    if (!lockWaveInstance || !lockWaveInstance->IsNeedToDestroy())
        return false;
    const BattleInteractAgent::List& interactables = battle_.interactAgent->BattleInteractableList();
    switch (waveLineContinueType) {
    case WaveLineContinueType::Kill_All:
    case WaveLineContinueType::Kill_Boss:
        if (waveLineContinueType == WaveLineContinueType::Kill_All ? ExistAliveTeam(TeamType::enemy) : ExistBoss())
            return false;
        // Under Kill_Boss lesser enemies may still stand, so they are cleared before the next
        // line.
        for (Unit* enemy : enemyUnitArray)
            ReserveToKillUnit(*enemy);
        return true;
    case WaveLineContinueType::Interact_All: return interactables.empty();
    case WaveLineContinueType::Interact_AllExceptDrop:
        return std::ranges::all_of(
            interactables, [](const auto& thing) { return thing->data->interactionType == InteractionType::magnet; });
    default: return false;
    }
}

void UnitManager::StartDueWaves() {
    // A lobby whose lines never wait would go round for ever, so it gets one round a frame.
    for (size_t started = 0; waveInterval <= 0 && waveLineContinueType == WaveLineContinueType::None; ++started) {
        if (waveCount >= std::ssize(waveDataList)) {
            if (battle_.Type() != BattleType::lobby) {
                waveLineContinueType = WaveLineContinueType::Finish;
                return;
            }
            waveCount = 0;
        }
        // Also stops an empty lobby list before it is indexed, as both numbers are then 0.
        if (started == waveDataList.size())
            return;
        const StageWaveData& wave = *waveDataList[waveCount];
        // Overwritten, not added to: a countdown that ended at -0.03 and meets an interval of 2
        // waits the full 2.
        waveInterval = wave.wavelineInterval;
        StartWave(wave);
    }
}

void UnitManager::StartWave(const StageWaveData& wave) {
    // Counted first, so that a line which cannot start is passed over instead of tried every frame.
    ++waveCount;
    const auto instance = waveInstanceList.emplace_back(std::make_shared<StageWaveInstance>(wave, battle_));
    waveLineContinueType = wave.wavelineContinueType;
    if (waveLineContinueType != WaveLineContinueType::None)
        lockWaveInstance = instance;
    BattleScreens::OnWaveChange(battle_);
}

} // namespace velmora
