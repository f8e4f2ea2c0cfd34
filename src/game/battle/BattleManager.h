#pragma once

#include "game/battle/BattleInfo.h"

#include <map>

namespace engine {
struct SceneOperation;
}

namespace velmora {

class BattleMapPosition;
struct OutFieldWaveData;

/// Owns the running battles: loads a stage's scene and builds its battle, steps every battle once a
/// fixed step, and takes battle and scene down again. It also keeps the endless battle behind the lobby.
class BattleManager : public Handled {
public:
    using BattlePtr = std::shared_ptr<Battle>;
    using BattleCallback = std::function<void(const BattlePtr&)>;

    static inline Handle<BattleManager> Instance;

    BattleManager();

    void Update(float deltaTime, float unscaledDeltaTime);
    /// Destroys every battle, but unloads no scene.
    void Destroy();

    void StartBattle(const StageData* stageData, const UnitRecords& allies);
    /// Loads the stage's scene first, unless it is loaded.
    void MakeBattleWithScene(const UnitRecords& units, const StageData* stageData, BattleCallback onFinish = {});
    /// Builds the battle in a scene that is already loaded.
    BattlePtr MakeBattle(const UnitRecords& units, const StageData* stageData);

    /// The battle runs one more frame, and is destroyed after it.
    void ReserveToEndBattle(Battle& battle);
    void UnloadLobbyBattle(bool unloadWithScene);
    /// Leaves a battle, unloads its scene and then opens the window path, unless that is empty.
    void UnloadBattleScene(Battle& battle, std::string openUIName, Action onUnloadComplete = {});

    static std::vector<BattleUnitInfo> MakeAllyUnitInfo(const UnitRecords& unitList,
                                                        const BattleMapPosition& battleMapPosition);
    static std::vector<BattleUnitInfo> MakeEnemyUnitInfo(const std::vector<const OutFieldWaveData*>& waves,
                                                         const BattleMapPosition& battleMapPosition);

    // For the developer tools.
    void StartSkillEditorBattle(BattleCallback onFinish = {});
    BattlePtr StartSimulatorBattle();
    /// Steps a battle as fast as it will go, giving up the frame whenever `maxFrameTime` real seconds are spent.
    static Routine SimulateBattle(BattlePtr battle, int frameCount, float step, float maxFrameTime);

    std::vector<BattlePtr> battleList;
    std::vector<BattlePtr> reservedEndBattle;
    BattlePtr lobbyBattle;

private:
    void OnBeforeLoadBattleScene(const StageData& stageData);
    /// Loaded, and not about to be unloaded.
    bool IsSceneReady(const std::string& sceneName) const;
    void StartUnloading(const std::string& sceneName);
    Routine LoadAndMakeBattle(UnitRecords units, const StageData* stageData, BattleCallback onFinish);
    Routine MakeBattleAfterPendingLoad(UnitRecords units, const StageData* stageData, BattleCallback onFinish);
    void DestroyReservedBattles();
    void FinishMakingBattle(const UnitRecords& units, const StageData* stageData, const BattleCallback& onFinish);
    Routine OnUnloadBattleScene(const StageData* stageData, std::string openUIName, Action onUnloadComplete);

    RoutineHandle pendingLoad_;
    std::map<std::string, std::shared_ptr<const SceneOperation>> unloads_;
};

} // namespace velmora
