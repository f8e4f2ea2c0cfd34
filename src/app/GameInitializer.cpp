/*
 * Brings the game's managers up in two stages. The first runs a list of steps as a coroutine, one
 * step a frame, and publishes its progress in two members that the title's loader polls. The
 * second, StartGame, runs later on request and uses the permanent object that the first has found.
 * An error in a step ends the first stage with a request to quit, and `initialized` then stays
 * false.
 */
#include "app/GameInitializer.h"

#include "app/Application.h"
#include "engine/platform/StoredSettings.h"
#include "engine/platform/System.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "game/battle/BattleManager.h"
#include "game/data/AnimationConfigData.h"
#include "game/data/BattleConfigData.h"
#include "game/data/ColorData.h"
#include "game/data/DM.h"
#include "game/data/Defines.h"
#include "game/data/FontConfigData.h"
#include "game/data/Locale.h"
#include "game/network/NetworkManager.h"
#include "game/record/SaveData.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/InputManager.h"
#include "game/services/ManagerCreation.h"
#include "game/services/Numbers.h"
#include "game/services/ResourceManager.h"
#include "game/services/SingleInstance.h"
#include "game/services/SoundManager.h"
#include "game/services/VelmoraManager.h"
#include "game/services/outside/StoreServices.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UIManager.h"

namespace velmora {
namespace {

void HandleInitCompleteAction(const std::string& status) {
    Log::Info("Initialization complete: {}", status);
}

/// A save can fail in the middle of anything, so the toast waits for the next frame.
void TellOfFailedSave(const std::string&) {
    constexpr float kToastSeconds = 3;
    FrameLoop::Post([] { UIManager::Instance->OpenToastPopup(Locale::Get("ui.toast.saveFailed"), kToastSeconds); });
}

} // namespace

ENGINE_COMPONENT(GameInitializer);

GameInitializer::GameInitializer() = default;
GameInitializer::~GameInitializer() = default;

void GameInitializer::OnCreate() {
    System::KeepScreenAwake();
    if (Instance)
        Destroy(Object());
    ClaimInstance(*this);
    StartRoutine(RunSteps());
}

void GameInitializer::OnUpdate() {
    InputManager::RevertPreventAllThisFrame();
}

// Order matters here: the permanent object is found before managers are attached to it, and the
// local settings are loaded before the graphics step applies them.
std::vector<Action> GameInitializer::Steps() {
    return {
        Locale::InitBadWordRegex,
        [this] {
            permanentManager = Scenes::FindObject("PermanentManager");
            Scenes::KeepAcrossLoads(permanentManager);
        },
        [] { AnimationConfigData::Instance().Init(); },
        [] { BattleConfigData::Instance().Init(); },
        [] { ColorData::Instance().Init(); },
        [] { FontConfigData::Instance().Init(); },
        [] {
            VelmoraManager::settings = SaveData::LoadLocalSetting();
            DM::Destroy();
        },
        Application::BuildTables,
        Numbers::Init,
        [this] { CreateManager<NetworkManager>(permanentManager); },
        [this] { CreateManager<InputManager>(permanentManager); },
        [this] { CreateManager<SoundManager>(permanentManager); },
        [this] { CreateManager<AnalyticsManager>(permanentManager); },
        // A free frame, in which the analytics services start.
        [] {},
        [this] { resourceManager_ = CreateManager<ResourceManager>(); },
        [] { AdsService::Initialize(HandleInitCompleteAction); },
        [this] { tutorialManager_ = CreateManager<TutorialManager>(); },
        [] {
            StoredSettings::flushFailed.Add(TellOfFailedSave);
            UIManager::Instance->Init();
        },
        [] { VelmoraManager::settings.RefreshGraphicSettings(); },
    };
}

Routine GameInitializer::RunSteps() {
    Defines::Init();
    const std::vector<Action> steps = Steps();
    // The last step takes no time to speak of, so the progress is full before it.
    const int counted = static_cast<int>(steps.size()) - 1;
    for (int step = 1; step <= std::ssize(steps); ++step) {
        co_await NextFrame();
        // BuildTables reports failure by asking to quit, since its result is dropped in the list
        // of actions; this check then keeps the later steps from running without tables.
        if (System::QuitRequested())
            co_return;
        // The integer division rounds down. With 19 steps `counted` is 18, so step 9 gives 900 /
        // 18 = 50, and step 19 would give 105 without the cap.
        loadingPercent = std::min(step * 100 / counted, 100);
        try {
            steps[step - 1]();
        } catch (const std::exception& error) {
            Log::Exception(error);
            Application::GiveUp();
            co_return;
        }
    }
    initialized = true;
}

// The action is taken by value, so the coroutine still owns it after its waits. The battle manager
// is made only once the game manager exists and has finished loading; the remote configuration is
// awaited after that.
Routine GameInitializer::StartGame(Action finalAction) {
    CreateManager<VelmoraManager>(permanentManager);
    co_await Until([] { return VelmoraManager::Instance && !VelmoraManager::Instance->isLoading; });
    battleManager_ = CreateManager<BattleManager>();
    co_await Until(AnalyticsManager::RemoteConfigFatched);
    if (finalAction)
        finalAction();
}

} // namespace velmora
