#include "game/battle/StageWaveInstance.h"

#include "game/battle/interactable/BattleInteractAgent.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/DM.h"
#include "game/data/StageTables.h"
#include "game/services/ResourceManager.h"
#include "game/services/VelmoraManager.h"

namespace velmora {
namespace {

constexpr float kSpawnWarningTime = 1;

} // namespace

StageWaveInstance::StageWaveInstance(const StageWaveData& wave, Battle& battle)
    : stageWaveData(wave), battle_(&battle),
      positionObject_(ResourceManager::Instance->CreateBattlePosition(battle.Type(), wave.positionPrefabName)),
      plan_(wave, positionObject_->Children()), avgPos_(plan_.Centre()) {}

bool StageWaveInstance::IsFinished() const {
    return spawnCount >= stageWaveData.spawnCount;
}

bool StageWaveInstance::IsNeedToDestroy() const {
    return spawnedCount >= stageWaveData.spawnCount;
}

void StageWaveInstance::Update(float deltaTime) {
    interval += deltaTime;
    while (!IsFinished() && interval >= stageWaveData.spawnInterval) {
        SpawnEnemy();
        interval -= stageWaveData.spawnInterval;
    }
}

void StageWaveInstance::SpawnEnemy() {
    const int spawn = spawnCount++;
    VelmoraManager::Instance->StartRoutine(
        StartSpawn(shared_from_this(), &plan_.Entry(spawn), plan_.Point(spawn)->Position()));
}

Routine StageWaveInstance::StartSpawn(std::shared_ptr<StageWaveInstance> self, const MonsterSetData* entry,
                                      Vec3 position) {
    const Handle<Battle> battle = self->battle_;
    const std::string_view effectPath = entry->isInteraction ? "Effect/expPot_FX" : "Effect/monsterSpawn_FX";
    const ObjectHandle effect = ResourceManager::Instance->CreateEffectObject(battle->Type(), effectPath);
    effect->SetPosition(position);
    effect->SetRotation(kNoRotation);

    co_await Seconds(kSpawnWarningTime);
    if (IsOver(battle))
        co_return;
    ResourceManager::Instance->ReturnEffectObj(battle->Type(), effectPath, effect);
    self->Appear(*entry, position);
}

void StageWaveInstance::Appear(const MonsterSetData& entry, Vec3 position) {
    if (entry.isInteraction) {
        ++spawnedCount;
        if (const BattleInteractableData* data = DM::Instance->battleInteractableData[entry.targetStrId])
            battle_->interactAgent->AddInteractable(*data, BattleInteractable::RowsOf(data->interactGroupId), position);
        return;
    }
    const float yaw = YawTowardSquad(stageWaveData.isRotGroup ? avgPos_ : position);
    battle_->unitManager->ReserveToCreateUnit(plan_.MakeUnit(entry, position, yaw), TeamType::enemy, {}, false, {},
                                              [self = shared_from_this()](Unit&) { ++self->spawnedCount; });
}

float StageWaveInstance::YawTowardSquad(Vec3 from) const {
    return battle_->leader ? EulerAngles(LookRotation(Normalized(battle_->leader->Postion() - from))).y : 0;
}

void StageWaveInstance::Destroy() {
    ResourceManager::Instance->ReturnBattlePosition(battle_->Type(), stageWaveData.positionPrefabName,
                                                    std::exchange(positionObject_, {}));
}

} // namespace velmora
