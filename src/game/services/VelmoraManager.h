#pragma once

#include "game/data/Enums.h"
#include "game/record/LocalSettings.h"
#include "game/utility/Prelude.h"

namespace velmora {

class SimpleAnimationManager;
struct Packet_ServerConfig;

/// The game manager, added after login. Its fixed step drives the battles; its frame runs the tutorial, the
/// time scale and the player's timers. Its statics hold the local settings and the choice of server.
class VelmoraManager : public Component {
public:
    static constexpr float fps_60 = 0.01666f;
    static constexpr float fps_30 = 0.03333f;
    static constexpr int TargetFrameRate = 30;
    /// Seconds between two saves of the play time.
    static constexpr float interval = 10;

    static inline Handle<VelmoraManager> Instance;
    static LocalSettings settings;
    static Packet_ServerConfig config;
    static inline bool isLoginnedToGameServer = false;
    static inline ServerServiceType authServerType = ServerServiceType::Production;
    static inline ServerServiceType gameServerType = ServerServiceType::Production;
    static inline ServerWorldType serverWorldType = ServerWorldType::KR;
    static inline std::vector<ServerWorldType> availableServer{ServerWorldType::KR, ServerWorldType::Asia1,
                                                               ServerWorldType::JP, ServerWorldType::US};

    bool isLoading = true;
    /// Battles stand still while it is set.
    bool isCutscene = false;
    bool isBattleDialog = false;
    /// The game's own time scale: battle speed and pause.
    float timeScale = 1;
    /// The length of the last fixed step, in game time and in real time.
    float deltaTime = 0;
    float unscaledDeltaTime = 0;

    VelmoraManager();
    ~VelmoraManager() override;

    /// Ignored during a battle dialog.
    void SetTimeScale(float scale);
    void StartBattleDialog();
    void EndBattleDialog();
    static void SetConfig(const Packet_ServerConfig& serverConfig);
    static bool IsBattleLogOn() { return true; }
    void RequestReviewAndroid();
    /// Ends the battles, empties the pools and removes the manager.
    void Destroy();

    /// Adds so many ticks to the stored play time and reports each ten-minute mark that it passes.
    static void SavePlayTimeData(int64_t sessionDuration);
    /// Each is true when it changed the player's record.
    static bool UpdateUserEnergy();
    static bool UpdateUserPatrolReward();
    static bool UpdateDailyReward();
    /// Gives `addCount` a day passed, but never beyond `maxCount`.
    static void SetInvenItemToMax(const std::string& itemName, int maxCount, int addCount, int passedDay);

    void OnCreate() override;
    void OnFixedStep() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<SimpleAnimationManager> animationManager_;
    float savedTimeScaleDuringDialog_ = 1;
    float elapsedTime_ = 0;
};

} // namespace velmora
