/*
 * Takes the player from the title scene to the login window in one coroutine. It builds the
 * tables, loads the main scene beside the title, follows GameInitializer's progress on the bar,
 * moves the picture and itself under a new object and unloads the title scene. The bar stands at 2
 * before the load, goes from 30 to 90 during start-up and then from 97 to 100. Flags and handles
 * that other code asks for are static, so they can be read without a loader.
 */
#include "app/MainSceneLoader.h"

#include "app/Application.h"
#include "app/GameInitializer.h"
#include "engine/platform/System.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigTables.h"
#include "game/data/DM.h"
#include "game/data/Defines.h"
#include "game/data/FontConfigData.h"
#include "game/data/Locale.h"
#include "game/data/VLUtility_Labels.h"
#include "game/services/VelmoraManager.h"
#include "game/services/effects/DelayDestroyObject.h"
#include "game/services/outside/StoreServices.h"
#include "game/ui/UIManager.h"
#include "game/utility/DateTime.h"
#include "game/utility/Format.h"
#include "game/utility/VLUtility_Time.h"

namespace velmora {
namespace {

constexpr char kTitleObjectName[] = "title_obj";

void OpenNetworkError(const std::string& text, Action onOk) {
    UIManager::Instance->OpenConfirmNetFailPopup_Ok(Locale::Get("ui.netError.title"), text, std::move(onOk));
}

} // namespace

ENGINE_COMPONENT(MainSceneLoader);

// Without a root every handle stays empty, as in the default member `title_`. With one, the named
// children and their components must exist, since they are used unchecked.
MainSceneLoader::Title::Title(ObjectHandle root) : root(root) {
    if (!root)
        return;
    code_slider_loading = root->FindDeep("code_slider_loading")->GetComponent<Slider>();
    code_text_percent = root->FindDeep("code_text_percent")->GetComponent<Text>();
    code_text_version = root->FindDeep("code_text_version")->GetComponent<Text>();
    ShowVersion();
}

void MainSceneLoader::Title::ShowVersion() const {
    code_text_version->text = VLUtility::GetVersionInfoString();
}

void MainSceneLoader::Title::HideBar() const {
    code_slider_loading->Owner().SetActive(false);
    code_text_percent->Owner().SetActive(false);
}

void MainSceneLoader::OnCreate() {
    System::KeepScreenAwake();
    // These flags are static and outlast a loader, so each new one sets them afresh; together they
    // keep AbleToStartGameInitializer false until OnLoadingFinished.
    startWithTitleScene = true;
    loadingFinished = false;
    title_ = Title(Scenes::FindObject(kTitleObjectName));
    if (!code_obj_canvas)
        code_obj_canvas = Scenes::FindObject("code_obj_canvas");

    const ObjectHandle attribution = SceneObject::Create("AttributionService");
    Scenes::KeepAcrossLoads(attribution);
    attribution->AddComponent<AttributionService>();
}

void MainSceneLoader::OnDestroy() {
    titleObj = nullptr;
}

void MainSceneLoader::OnFirstFrame() {
    StartRoutine(LoadMainScene());
}

void MainSceneLoader::AddLoadingPercent(int amount) {
    ShowPercent(loadPercent + amount);
}

void MainSceneLoader::ShowPercent(int percent) {
    loadPercent = std::min(percent, 100);
    title_.code_slider_loading->SetValue(static_cast<float>(loadPercent) / 100);
    title_.code_text_percent->text = fmt::format("{}%", loadPercent);
}

Routine MainSceneLoader::LoadMainScene() {
    FontConfigData::Instance().Init();
    // Read now, because the main scene becomes the active one further down.
    const std::string titleScene = Scenes::Active()->name;
    AddLoadingPercent(1);
    if (!Application::BuildTables())
        co_return;
    title_.ShowVersion();
    AddLoadingPercent(1);
    co_await NextFrame();

    const auto load = Scenes::Load(Defines::MainSceneName);
    co_await Until([&] { return load->isDone; });
    if (!GameInitializer::Instance) {
        Application::GiveUp();
        co_return;
    }
    ShowPercent(30);
    Scenes::SetActive(Scenes::Find(Defines::MainSceneName));
    co_await FollowStartUp();
    co_await LeaveTitleScene(titleScene);

    // Neither prompt ever returns, so awaiting one holds the login window back for good.
    if (popUpConfigServerUpdate)
        co_await PromptForUpdate();
    else if (serverConfig && serverConfig->state == ServerState::UnderMaintenance)
        co_await PromptMaintenance();

    OnLoadingFinished();
    title_.ShowVersion();
    title_.HideBar();
    UIManager::Instance->OpenUILogin();
    // The loader goes with the login window, which may have closed already; the prompt must outlast it.
    if (!DM::Instance->tableVersion.latest->allowConnect)
        GameInitializer::Instance->StartRoutine(PromptForUpdate());
}

Routine MainSceneLoader::FollowStartUp() {
    while (!GameInitializer::Instance->initialized) {
        // Maps start-up progress of 0 to 100 onto the bar's 30 to 90: at 50 the bar shows 50 * 60
        // / 100 + 30 = 60.
        ShowPercent(GameInitializer::Instance->loadingPercent * 60 / 100 + 30);
        co_await NextFrame();
    }
    ShowPercent(97);
    co_await NextFrame();
}

Routine MainSceneLoader::LeaveTitleScene(std::string sceneName) {
    titleObj = SceneObject::Create(kTitleObjectName);
    // Both move before the unload, which would otherwise take the picture and the loader running
    // this routine with the title scene.
    title_.root->SetParent(titleObj);
    Owner().SetParent(titleObj);
    for (const auto unload = Scenes::Unload(std::move(sceneName)); !unload->isDone;) {
        AddLoadingPercent(1);
        co_await NextFrame();
    }
    ShowPercent(100);
    co_await NextFrame();
}

Routine MainSceneLoader::PromptForUpdate() {
    // The OK action and this loop share the flag through a shared pointer, so the action can
    // outlast the routine. While it is true nothing opens; pressing OK clears it, and the loop
    // opens the prompt again on its next pass.
    const auto isShown = std::make_shared<bool>(false);
    for (;;) {
        if (!std::exchange(*isShown, true))
            OpenNetworkError(Locale::Get("ui.netError.gotoMarket"), [isShown] {
                *isShown = false;
                System::OpenUrl(Defines::GoogleStoreLink);
            });
        co_await NextFrame();
    }
}

Routine MainSceneLoader::PromptMaintenance() {
    const std::string notice = GetConfigServerNotice();
    OpenNetworkError(notice.empty() ? Locale::Get("ui.netError.underMaintenance") : notice, [] { System::Quit(); });
    for (;;)
        co_await NextFrame();
}

std::string MainSceneLoader::GetConfigServerNotice() {
    if (!serverConfig || serverConfig->state != ServerState::UnderMaintenance || serverConfig->notice.empty())
        return {};
    // The player's language is looked up first, and the first stored notice stands in if it is
    // missing. A notice in the player's language is a format whose argument is the end of the
    // maintenance, turned from UTC into local time.
    const auto own = serverConfig->notice.find(EnumName(VelmoraManager::settings.language));
    if (own == serverConfig->notice.end())
        return serverConfig->notice.begin()->second;
    const DateTime end = DateTime::Parse(serverConfig->maintenanceEndTimeUtc);
    return Format(own->second, DateTime(VLUtility::GetLocalTimeFromUtcTick(end.Ticks())));
}

void MainSceneLoader::DestroyTitleObject() {
    // Emptying the handle as it is used makes a second call do nothing.
    if (titleObj)
        std::exchange(titleObj, nullptr)->AddComponent<DelayDestroyObject>()->waitFrame = 2;
}

ObjectHandle MainSceneLoader::LoadTitleObject() {
    const ObjectHandle holder = SceneObject::Create(kTitleObjectName);
    Title(Instantiate(Templates::Load("UI/title_obj"), holder)).HideBar();
    return holder;
}

} // namespace velmora
