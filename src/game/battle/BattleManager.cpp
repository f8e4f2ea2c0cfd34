/*
 * Takes a battle from request to teardown. A request first clears the lobby's battle away, then
 * loads the stage's scene in a routine if it is not ready, and finally builds the battle, adds it
 * to battleList and opens its screens. Update steps the listed battles and afterwards destroys
 * those reserved to end, so a battle is not destroyed in the middle of its own step by being
 * reserved. Two shared states order the scene work: pendingLoad_ makes later requests wait for a
 * running load, and unloads_ tells whether a scene that can still be found is already on its way
 * out.
 */
#include "game/battle/BattleManager.h"

#include "engine/scene/Scenes.h"
#include "game/battle/Battle.h"
#include "game/battle/BattleMapPosition.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/BattleTutorials.h"
#include "game/battle/SpawnPlan.h"
#include "game/battle/interactable/BattleInteractAgent.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/DM.h"
#include "game/data/Defines.h"
#include "game/data/StageTables.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/CameraManager.h"
#include "game/services/SoundManager.h"
#include "game/services/VelmoraManager.h"
#include "game/utility/SimpleAnimationManager.h"

#include <chrono>

namespace velmora {
namespace {

// The search goes by name alone; the stage serves only for the error message. A missing object
// counts as an error in the stage's scene, so callers use the result unchecked.
ObjectHandle FindInStage(const StageData& stage, std::string_view name) {
    const ObjectHandle found = Scenes::FindObject(name);
    if (!found)
        Fail("the scene \"{}\" of stage {} has no \"{}\"", stage.sceneName, stage.strId, name);
    return found;
}

// A stage without rows yields an empty list, not an error.
template <class Row> RowList<Row> WavesOf(const TextMap<RowList<Row>>& waveDict, const StageData& stage) {
    const auto waves = waveDict.find(stage.strId);
    return waves == waveDict.end() ? RowList<Row>() : waves->second;
}

float YawOf(ObjectHandle point) {
    return EulerAngles(point->Rotation()).y;
}

/// A dungeon has no waves: its monsters and objects are all there from the start.
void PopulateOutField(Battle& battle, const BattleMapPosition& map) {
    const RowList<OutFieldWaveData> groups = WavesOf(DM::Instance->outFieldWaveData.waveDict, battle.Stage());
    battle.unitManager->ReserveToCreateUnits(TeamType::enemy, BattleManager::MakeEnemyUnitInfo(groups, map));

    // The loop walks a copy of the child list, because it destroys the markers as it goes.
    for (const ObjectHandle& marker : std::vector(FindInStage(battle.Stage(), "interactionObject")->Children())) {
        // The id is the marker's name up to the first space, so "crate (2)" gives "crate"; a name
        // without a space is taken whole. This lets several markers share one id.
        const std::string strId = marker->name.substr(0, marker->name.find(' '));
        if (const BattleInteractableData* data = DM::Instance->battleInteractableData[strId])
            battle.interactAgent->AddInteractable(*data, BattleInteractable::RowsOf(data->interactGroupId),
                                                  marker->Position());
        // The marker goes even when its id has no data row; it is a placeholder for a position and
        // nothing more.
        Destroy(marker);
    }
}

void PlayStageMusic(const StageData& stage) {
    if (!stage.bgmDefault.empty())
        SoundManager::Instance->PlaySound(stage.bgmDefault);
}

} // namespace

BattleManager::BattleManager() {
    if (Instance)
        Fail("Manager is duplicated!");
    Instance = this;
}

void BattleManager::Update(float deltaTime, float unscaledDeltaTime) {
    // Goes by index and reads the size anew each turn, since a step may start a battle and append
    // to the list, which would invalidate iterators. The captured copy of the pointer keeps the
    // battle alive through its own step.
    for (size_t i = 0; i < battleList.size(); ++i)
        Guarded([&, battle = battleList[i]] { battle->Update(deltaTime, unscaledDeltaTime); });
    DestroyReservedBattles();
}

void BattleManager::DestroyReservedBattles() {
    // The reservations are moved out first, so one made while a battle is being destroyed lands in
    // the emptied list and waits for the next call. A battle reserved twice does no harm: its
    // Destroy works once, and the second erase finds nothing.
    for (const BattlePtr& battle : std::exchange(reservedEndBattle, {})) {
        Guarded([&] { battle->Destroy(); });
        std::erase(battleList, battle);
    }
}

void BattleManager::Destroy() {
    reservedEndBattle = battleList;
    DestroyReservedBattles();
    lobbyBattle.reset();
    Instance = nullptr;
}

// Needs a battle that a shared_ptr already owns, as shared_from_this demands.
void BattleManager::ReserveToEndBattle(Battle& battle) {
    reservedEndBattle.push_back(battle.shared_from_this());
}

void BattleManager::StartBattle(const StageData* stageData, const UnitRecords& allies) {
    AnalyticsManager::LogEvent(Require(stageData).strId + "_start");
    // A lobby's field started on its own becomes the lobby's battle, which the next battle ends; otherwise it would
    // go on beside that one, on a scene that is unloaded under it.
    if (stageData->battleType == BattleType::lobby)
        MakeBattleWithScene(allies, stageData, [this](const BattlePtr& battle) { lobbyBattle = battle; });
    else
        MakeBattleWithScene(allies, stageData);
}

// When no load is pending and the scene is ready, the battle is built and onFinish called before
// this returns. Otherwise a routine does it later, so callers must rely on onFinish and not on the
// return.
void BattleManager::MakeBattleWithScene(const UnitRecords& units, const StageData* stageData, BattleCallback onFinish) {
    // The lobby's battle has to exist before it can be ended, or it would start on top of this one.
    if (pendingLoad_) {
        VelmoraManager::Instance->StartRoutine(MakeBattleAfterPendingLoad(units, stageData, std::move(onFinish)));
        return;
    }
    OnBeforeLoadBattleScene(Require(stageData));
    if (IsSceneReady(stageData->sceneName))
        FinishMakingBattle(units, stageData, onFinish);
    else
        pendingLoad_ = VelmoraManager::Instance->StartRoutine(LoadAndMakeBattle(units, stageData, std::move(onFinish)));
}

// Goes back through MakeBattleWithScene instead of building directly: if two requests wait for one
// load, the first to wake may start another, and the second then queues again behind that. The
// arguments are taken by value because the routine outlives the call that started it.
Routine BattleManager::MakeBattleAfterPendingLoad(UnitRecords units, const StageData* stageData,
                                                  BattleCallback onFinish) {
    co_await pendingLoad_;
    MakeBattleWithScene(units, stageData, std::move(onFinish));
}

// The order matters: once the lobby's battle has begun to unload its scene, that scene is no
// longer ready, so the loop below does not unload it a second time. A new stage on the same scene
// then loads it afresh.
void BattleManager::OnBeforeLoadBattleScene(const StageData& stageData) {
    UnloadLobbyBattle(true);
    // The lobby keeps its field while another tab shows, with no battle on it.
    for (const StageData* lobby : DM::Instance->stageData.GetStages(StageType::lobby))
        if (lobby->sceneName != stageData.sceneName && IsSceneReady(lobby->sceneName))
            StartUnloading(lobby->sceneName);
    CameraManager::Instance->OnLoadBattleScene();
    SimpleAnimationManager::Instance->Clear();
}

// A scene may still be found while its unload is running, hence the second test. Finished unloads
// stay in the map, and must not count against a scene that was loaded again since.
bool BattleManager::IsSceneReady(const std::string& sceneName) const {
    const auto unload = unloads_.find(sceneName);
    return Scenes::Find(sceneName) && (unload == unloads_.end() || unload->second->isDone);
}

// The main scene is made active first, so that the active scene is not the one being taken away. A
// repeated call starts no second unload, because the first has made the scene not ready.
void BattleManager::StartUnloading(const std::string& sceneName) {
    Scenes::SetActive(Scenes::Find(Defines::MainSceneName));
    if (IsSceneReady(sceneName))
        unloads_[sceneName] = Scenes::Unload(sceneName);
}

Routine BattleManager::LoadAndMakeBattle(UnitRecords units, const StageData* stageData, BattleCallback onFinish) {
    BattleScreens::ShowLoading();
    const std::shared_ptr<const SceneOperation> load = Scenes::Load(stageData->sceneName);
    co_await Until([&] { return load->isDone; });
    // Cleared before the battle is built, so that a battle requested from onFinish does not queue
    // behind a load that is already over.
    pendingLoad_ = nullptr;
    BattleScreens::HideLoading();
    FinishMakingBattle(units, stageData, onFinish);
}

// Both paths, with and without a load, end here. onFinish comes last, when the battle is in
// battleList and, outside the lobby, its HUD has been opened.
void BattleManager::FinishMakingBattle(const UnitRecords& units, const StageData* stageData,
                                       const BattleCallback& onFinish) {
    Scenes::SetActive(Scenes::Find(stageData->sceneName));
    const BattlePtr battle = MakeBattle(units, stageData);
    if (!stageData->tutorialStrId.empty())
        BattleTutorials::StartIfReady(stageData->tutorialStrId);
    if (onFinish)
        onFinish(battle);
}

BattleManager::BattlePtr BattleManager::MakeBattle(const UnitRecords& units, const StageData* stageData) {
    // A battle empties its pools when it is destroyed, which would take the new one's objects with it.
    DestroyReservedBattles();

    const StageData& stage = Require(stageData);
    const BattleMapPosition& map = *FindInStage(stage, "BattleMapPosition_control")->GetComponent<BattleMapPosition>();
    // An out-field stage is given an empty wave list, and gets its monsters from PopulateOutField
    // once Init is done.
    const bool isOutField = stage.battleType == BattleType::outField;
    const auto battle = std::make_shared<Battle>();
    battle->Init(stageData, MakeAllyUnitInfo(units, map),
                 isOutField ? RowList<StageWaveData>() : WavesOf(DM::Instance->stageWaveData.waveDict, stage));
    if (isOutField)
        PopulateOutField(*battle, map);
    battleList.push_back(battle);

    PlayStageMusic(stage);
    BattleScreens::SetBattleOnlyMode(true);
    CameraManager::Instance->OverrideVirtualCamObject(stage.sceneName);
    CameraManager::Instance->SetBattleOnlyMode(true, battle.get(), stage.stageType);
    if (stage.battleType != BattleType::lobby)
        BattleScreens::OpenHud(*battle);
    return battle;
}

// Hero i takes seat i and spawn point i: three heroes on a stage with five points use points 0 to
// 2. Spare points are fine, but too few is an error, checked before any point is read.
std::vector<BattleUnitInfo> BattleManager::MakeAllyUnitInfo(const UnitRecords& unitList,
                                                            const BattleMapPosition& battleMapPosition) {
    const std::vector<ObjectHandle>& points = battleMapPosition.AllyList();
    if (points.size() < unitList.size())
        Fail("the stage has {} ally spawn points for {} heroes", points.size(), unitList.size());
    std::vector<BattleUnitInfo> infos(unitList.size());
    for (size_t i = 0; i < infos.size(); ++i)
        infos[i].Init(unitList[i], static_cast<int>(i), points[i]->Position(), YawOf(points[i]));
    return infos;
}

// Flattens the groups into one list, in row order: rows with a spawnCount of 3 and 2 give five
// units, and a count of 0 gives none. Each row's waveIndex must have its entry in the map's
// EnemyTransList.
std::vector<BattleUnitInfo> BattleManager::MakeEnemyUnitInfo(const std::vector<const OutFieldWaveData*>& waves,
                                                             const BattleMapPosition& battleMapPosition) {
    std::vector<BattleUnitInfo> infos;
    for (const OutFieldWaveData* wave : waves) {
        const SpawnPlan plan(*wave, battleMapPosition.EnemyTransList().at(wave->waveIndex));
        for (int i = 0; i < wave->spawnCount; ++i)
            infos.push_back(plan.MakeUnit(plan.Entry(i), plan.Point(i)->Position(), YawOf(plan.Point(i))));
    }
    return infos;
}

void BattleManager::UnloadLobbyBattle(bool unloadWithScene) {
    // The member is emptied before the teardown starts, so a second call finds no battle and
    // returns without touching the time scale.
    const BattlePtr battle = std::exchange(lobbyBattle, nullptr);
    if (!battle)
        return;
    if (unloadWithScene)
        UnloadBattleScene(*battle, "");
    else
        ReserveToEndBattle(*battle);
    VelmoraManager::Instance->SetTimeScale(1);
}

// Starts the unload, reserves the battle to end and leaves the rest to a routine. A lobby shows no
// loading screen and has no windows closed, having been given no HUD.
void BattleManager::UnloadBattleScene(Battle& battle, std::string openUIName, Action onUnloadComplete) {
    const StageData& stage = battle.Stage();
    const bool hasScreens = stage.battleType != BattleType::lobby;
    if (!stage.tutorialStrId.empty())
        BattleTutorials::AbortIfRunning(stage.tutorialStrId);
    StartUnloading(stage.sceneName);
    SoundManager::Instance->ReloadSound(true, VelmoraManager::settings.useSoundOptimization);
    ReserveToEndBattle(battle);
    if (hasScreens)
        BattleScreens::ShowLoading();
    CameraManager::Instance->SetBattleOnlyMode(false);
    if (hasScreens)
        BattleScreens::CloseWindowsAboveHud();
    // The routine gets the stage's data and not the battle, which may be destroyed while the
    // routine waits for the scene.
    VelmoraManager::Instance->StartRoutine(
        OnUnloadBattleScene(&stage, std::move(openUIName), std::move(onUnloadComplete)));
}

Routine BattleManager::OnUnloadBattleScene(const StageData* stageData, std::string openUIName,
                                           Action onUnloadComplete) {
    // Holds on to the operation itself, since a later unload of the same scene replaces the map's
    // entry. Without an entry there is nothing to wait for, and the rest runs at once.
    if (const auto found = unloads_.find(stageData->sceneName); found != unloads_.end()) {
        const std::shared_ptr<const SceneOperation> unload = found->second;
        co_await Until([&] { return unload->isDone; });
    }
    VelmoraManager::Instance->SetTimeScale(1);
    BattleScreens::SetBattleOnlyMode(false);
    if (stageData->battleType != BattleType::lobby)
        BattleScreens::HideLoading();
    // The window opens only after the scene is gone and the loading screen hidden; the callback
    // runs after that, with the camera already told.
    if (!openUIName.empty())
        BattleScreens::OpenWindowPath(openUIName);
    CameraManager::Instance->OnUnloadBattleScene();
    if (onUnloadComplete)
        onUnloadComplete();
}

void BattleManager::StartSkillEditorBattle(BattleCallback onFinish) {
    MakeBattleWithScene({}, DM::Instance->stageData["skillEditor_0001"], std::move(onFinish));
}

// Unlike MakeBattle, this loads no scene, opens no HUD and leaves camera and music alone. The
// battle still joins battleList, so Update steps it like the others.
BattleManager::BattlePtr BattleManager::StartSimulatorBattle() {
    const auto battle = std::make_shared<Battle>();
    battle->Init(DM::Instance->stageData["simulator_0001"], BattleScreens::SimulatorAllies(), {});
    return battleList.emplace_back(battle);
}

// Scaled and unscaled time both advance by `step`, whatever the real clock says: 600 frames of
// 0.02 make 12 seconds of battle. The routine's own pointer keeps the battle alive between frames.
Routine BattleManager::SimulateBattle(BattlePtr battle, int frameCount, float step, float maxFrameTime) {
    using Stopwatch = std::chrono::steady_clock;
    while (frameCount > 0) {
        const auto deadline = Stopwatch::now() + std::chrono::duration<double>(maxFrameTime);
        // The deadline is tested after a step, so each frame makes progress even when one step
        // takes longer than maxFrameTime or that is 0.
        do
            battle->Update(step, step);
        while (--frameCount > 0 && Stopwatch::now() < deadline);
        // No frame is given up after the last step, so the routine ends in the frame that finished
        // the work.
        if (frameCount > 0)
            co_await NextFrame();
    }
    Log::Info("Battle simulation complete.");
}

} // namespace velmora
