/*
 * Runs the game in two beats: the fixed step publishes its lengths in deltaTime and
 * unscaledDeltaTime and then moves animations and battles, while the frame settles the player's
 * timers and sets the engine's time scale. OnCreate claims Instance, and Destroy releases it after
 * ending the battles and emptying the pools.
 */
#include "game/services/VelmoraManager.h"

#include "engine/core/Clock.h"
#include "engine/platform/System.h"
#include "game/record/ServerRecords.h"
#include "game/record/UserData.h"
#include "game/services/ResourceManager.h"
#include "game/services/ServiceLinks.h"
#include "game/services/SingleInstance.h"
#include "game/services/outside/StoreServices.h"
#include "game/utility/SimpleAnimationManager.h"

namespace velmora {
namespace {

// Waits for each answer by polling it once it is requested. A false first answer ends the routine,
// and the result of the second is not looked at.
Routine RequestReview() {
    const std::shared_ptr<const Answer<bool>> request = ReviewService::RequestFlow();
    co_await Until([&] { return request->has_value(); });
    if (!**request)
        co_return;
    const std::shared_ptr<const Answer<bool>> flow = ReviewService::LaunchFlow();
    co_await Until([&] { return flow->has_value(); });
}

} // namespace

LocalSettings VelmoraManager::settings;
Packet_ServerConfig VelmoraManager::config;

VelmoraManager::VelmoraManager() = default;
// Defined here because the header only forward-declares SimpleAnimationManager, and unique_ptr
// needs the whole type to delete it.
VelmoraManager::~VelmoraManager() = default;

void VelmoraManager::OnCreate() {
    // Frames come at the rate of the settings rather than the monitor's.
    Time::SetVerticalSyncCount(0);
    ClaimInstance(*this);
    animationManager_ = std::make_unique<SimpleAnimationManager>();
    // Battles end while the windows and the camera that they talk to still stand.
    System::quitting.Add([self = Handle(this)] {
        // The handler keeps a handle, not a bare pointer, so it does nothing when the manager has
        // gone before the game quits.
        if (self)
            self->Destroy();
    });
    isLoading = false;
}

void VelmoraManager::OnFixedStep() {
    Time::SetFixedStep(settings.tragetFrameRate == TargetFrameRate ? fps_30 : fps_60);
    deltaTime = Time::FixedStep();
    unscaledDeltaTime = Time::UnscaledDelta();
    if (isLoading)
        return;

    animationManager_->Update(deltaTime);
    if (!isCutscene)
        ServiceLinks::UpdateBattles(deltaTime, unscaledDeltaTime);
}

void VelmoraManager::OnUpdate() {
    elapsedTime_ += Time::UnscaledDelta();
    ServiceLinks::UpdateTutorial(Time::UnscaledDelta());
    if (elapsedTime_ >= interval) {
        elapsedTime_ = 0;
        SavePlayTimeData(static_cast<int64_t>(interval) * Clock::kTicksPerSecond);
    }
    Time::SetScale(timeScale * ServiceLinks::BattleTimeScale());
    ServiceLinks::OpenSuddenPopup();

    // Each result gets its own variable so that all three timers run; calls joined by || would
    // stop at the first true. One save then covers them all.
    const bool energyChanged = UpdateUserEnergy();
    const bool patrolChanged = UpdateUserPatrolReward();
    const bool ticketsChanged = UpdateDailyReward();
    if (energyChanged || patrolChanged || ticketsChanged) {
        UserData::MyUserData->SaveUserData();
        ServiceLinks::RefreshTimerWindows();
    }
}

void VelmoraManager::OnDestroy() {
    Destroy();
}

void VelmoraManager::Destroy() {
    // Once Instance is cleared below, a later call, such as the one from OnDestroy, ends here.
    if (Instance != this)
        return;
    ServiceLinks::DestroyBattles();
    if (ResourceManager::Instance)
        ResourceManager::Instance->CleanUp();
    engine::Destroy(Object());
    SetEnabled(false);
    Instance = nullptr;
}

void VelmoraManager::SetTimeScale(float scale) {
    if (!isBattleDialog)
        timeScale = scale;
}

void VelmoraManager::StartBattleDialog() {
    // Only the first start saves the scale. With a scale of 2, a second start would otherwise save
    // the 0 set by the first, and the end would leave the game frozen instead of returning to 2.
    if (!std::exchange(isBattleDialog, true))
        savedTimeScaleDuringDialog_ = std::exchange(timeScale, 0.f);
}

void VelmoraManager::EndBattleDialog() {
    if (std::exchange(isBattleDialog, false))
        timeScale = std::exchange(savedTimeScaleDuringDialog_, -1.f);
}

void VelmoraManager::SetConfig(const Packet_ServerConfig& serverConfig) {
    config = serverConfig;
}

void VelmoraManager::RequestReviewAndroid() {
    StartRoutine(RequestReview());
}

} // namespace velmora
