#include "game/battle/StageWaveInstance.h"

#include "engine/navigation/Navigation.h"

#include "game/battle/interactable/BattleInteractAgent.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/DM.h"
#include "game/data/StageTables.h"
#include "game/data/UnitTables.h"
#include "game/services/ResourceManager.h"
#include "game/services/VelmoraManager.h"

namespace velmora {
namespace {

constexpr float kSpawnWarningTime = 1;
/// Where a boss enters, around the squad, best first: ahead and up the screen, else behind it or beside it, where the
/// rules would have it enter at its wave's point. The camera follows the squad, so a boss that entered at a fixed spot
/// of the field could enter out of sight; the camera frames the spot from the spawn warning on.
constexpr std::array<Vec2, 7> kEntrances{{{0, 11}, {5, 10}, {-5, 10}, {0, -9}, {5, -8}, {-5, -8}, {8, 1}}};
/// How much room a boss needs between its spot and the edge of the field.
constexpr float kEntranceRoom = 3;

bool IsBoss(const MonsterSetData& entry) {
    return !entry.isInteraction && DM::Instance->unitData.GetData(entry.targetStrId)->isBoss;
}

/// The first spot around the squad with room on the ground, or the layout's own point when there is none.
Vec3 EntranceNear(Vec3 squad, Vec3 point) {
    for (const Vec2& offset : kEntrances) {
        const Vec3 spot = squad + Vec3(offset.x, 0, offset.y);
        const Vec3 room = spot + Normalized(spot - squad) * kEntranceRoom;
        if (!Navigation::Raycast(squad, room, kAllAreas) && Navigation::Sample(spot, 0.1f, kAllAreas))
            return Vec3(spot.x, point.y, spot.z);
    }
    return point;
}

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
    const MonsterSetData& entry = plan_.Entry(spawn);
    Vec3 position = plan_.Point(spawn)->Position();
    if (IsBoss(entry) && battle_->leader) {
        position = EntranceNear(battle_->leader->Postion(), position);
        battle_->ExpectBoss(position, *DM::Instance->unitData.GetData(entry.targetStrId));
    }
    VelmoraManager::Instance->StartRoutine(StartSpawn(shared_from_this(), &entry, position));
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
