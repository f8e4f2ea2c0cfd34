/*
 * Sells draws for gems and presents each result in a scene of its own. A button leads to Draw,
 * which pays, rolls and credits before ShowRandomBox requests the scene. The rest is driven by two
 * scene listeners: the load hides the lobby and hands the reward to the scene's controller, and
 * the unload brings the lobby back.
 */
#include "game/screens/randombox/UIMainRandomBoxBreak.h"

#include "engine/scene/Scenes.h"
#include "game/battle/BattleManager.h"
#include "game/data/DM.h"
#include "game/data/Defines.h"
#include "game/data/Locale.h"
#include "game/data/RewardTables.h"
#include "game/record/UserData.h"
#include "game/screens/randombox/RandomBoxSceneController.h"
#include "game/services/CameraManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/dialogs/ui_prevent_back.h"
#include "game/ui/widgets/UpgradeButton3.h"

namespace velmora {
namespace {

constexpr std::string_view kHeroBoxId = "unitRandomBox";
constexpr int kGemsPerDraw = 300;

void OfferDraws(UpgradeButton3& button, int count) {
    button.SetText(Locale::Get("ui.main.randomBox.try.count", count));
    // Refresh calls this again on each activation and after each draw, so the earlier requirement
    // goes before the price is added anew.
    button.ClearRequirements();
    button.AddRequireResource(UIMainRandomBoxBreak::PriceOf(count));
    button.Refresh();
}

} // namespace

UIMainRandomBoxBreak::UIMainRandomBoxBreak(ObjectHandle object, Handle<ui_main> window) : UIPanel(object, window) {
    code_obj_admin->SetActive(false);
    Refresh();
}

UIMainRandomBoxBreak::~UIMainRandomBoxBreak() {
    // Both listeners capture this panel, so they must not outlive it.
    Scenes::loaded.Remove(onLoadScene_);
    Scenes::unloaded.Remove(onUnLoadScene_);
}

GeneratedReward UIMainRandomBoxBreak::PriceOf(int drawCount) {
    // The price is linear: one draw costs 300 gems and ten cost 300 * 10 = 3000, with no discount.
    return {.resourceType = ResourceType::gem, .i = kGemsPerDraw * drawCount};
}

void UIMainRandomBoxBreak::OnActive() {
    Refresh();
    SoundManager::Instance->PlaySound("randomBoxLobby");
}

void UIMainRandomBoxBreak::OnInActive() {
    SoundManager::Instance->PlaySound("main");
}

void UIMainRandomBoxBreak::Refresh() {
    code_text_random_box_title->text = Locale::Get("ui.main.randomBox.normalPickup.title");
    code_text_message->text = Locale::Get("ui.main.randomBox.normalPickup.desc");
    code_text_term->text = Locale::Get("ui.main.randomBox.normalPickup.time");
    OfferDraws(*code_upbtn_random_box_1, 1);
    OfferDraws(*code_upbtn_random_box_10, 10);
}

void UIMainRandomBoxBreak::OnClick_code_upbtn_random_box_1() {
    Draw(1);
}

void UIMainRandomBoxBreak::OnClick_code_upbtn_random_box_10() {
    Draw(10);
}

void UIMainRandomBoxBreak::Draw(int count) {
    // If the payment is refused, nothing has been rolled or credited yet, and the tab stays as it
    // was.
    if (!UserData::MyUserData->UseResource({PriceOf(count)}))
        return;
    const Packet_Reward reward = DM::Instance->randomBoxItemData.MakeRewardPacket(kHeroBoxId, count);
    UserData::MyUserData->AddReward(reward);
    ShowRandomBox(reward);
    Refresh();
}

void UIMainRandomBoxBreak::ShowRandomBox(const Packet_Reward& reward) {
    BattleManager::Instance->UnloadLobbyBattle(true);
    // This window covers the time of the load. SetRandomBoxResultToScene closes it once the scene
    // has arrived.
    UIManager::Open<ui_prevent_back>();
    Scenes::Load(Defines::RandomBoxSceneName);

    // Other scenes may come and go meanwhile, the lobby's field among them.
    onLoadScene_ = Scenes::loaded.Add([this, reward](Handle<Scene> scene) {
        if (scene->name == Defines::RandomBoxSceneName)
            OnSceneLoaded(scene, reward);
    });
    // The listener stays registered through the whole presentation, so the lobby returns whichever
    // code unloads the scene.
    onUnLoadScene_ = Scenes::unloaded.Add([this](const std::string& name) {
        if (name == Defines::RandomBoxSceneName)
            OnSceneUnloaded();
    });
}

bool UIMainRandomBoxBreak::IsShowingRandomBox() const {
    // OnSceneUnloaded does not reset the handle, so the answer relies on a handle testing false
    // once its scene is gone.
    return static_cast<bool>(showRandomBoxScene_);
}

void UIMainRandomBoxBreak::OnSceneLoaded(Handle<Scene> scene, const Packet_Reward& reward) {
    Scenes::loaded.Remove(onLoadScene_);
    showRandomBoxScene_ = scene;
    parent->HideUI();
    SetRandomBoxResultToScene(reward);
}

void UIMainRandomBoxBreak::SetRandomBoxResultToScene(const Packet_Reward& reward) {
    CameraManager& cameras = *CameraManager::Instance;
    // The lobby's camera is switched off before the draw scene becomes the active one and its own
    // virtual camera takes over.
    cameras.Owner().SetActive(false);
    Scenes::SetActive(showRandomBoxScene_);
    cameras.OverrideVirtualCamObject(Defines::RandomBoxSceneName);
    ui_prevent_back::CloseLatest();

    // The controller must sit on the scene's first root object; on another root it would not be
    // found.
    const auto controller = showRandomBoxScene_->Roots().at(0)->GetComponent<RandomBoxSceneController>();
    if (!controller) {
        Log::Error("controller not found!!!");
        return;
    }
    cameras.SetCameraMode(CameraModeType::RandomBox);
    // PlayScene comes last because the look it plays depends on the reward, and the controller
    // needs this tab for what follows the scene.
    controller->SetRandomBoxUI(this);
    controller->SetUnitRandomBoxResult(reward);
    controller->PlayScene();
}

void UIMainRandomBoxBreak::OnSceneUnloaded() {
    Scenes::unloaded.Remove(onUnLoadScene_);
    parent->ShowUI();
}

} // namespace velmora
