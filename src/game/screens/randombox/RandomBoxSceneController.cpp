/*
 * Runs the draw's scene from the stored result to the reveal. SetUnitRandomBoxResult must come
 * before PlayScene, which dresses the scene by the flags chosen there and starts the timeline. The
 * timeline's signals then drive the sounds, the buttons and the dough phase, in which the player
 * pulls a bone until letting go triggers the waiting timeline. Once isFinished_ is set, the next
 * update unloads the scene, and the heroes and the result list open after it has gone.
 */
#include "game/screens/randombox/RandomBoxSceneController.h"

#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "game/data/DM.h"
#include "game/data/Defines.h"
#include "game/data/GameConfigData.h"
#include "game/data/Tables.h"
#include "game/record/LocalSettings.h"
#include "game/screens/randombox/DrawnHero.h"
#include "game/screens/randombox/UIMainRandomBoxBreak.h"
#include "game/screens/randombox/VirtualJoyStickOverlay.h"
#include "game/screens/randombox/WaitTimeline.h"
#include "game/screens/randombox/ui_random_box_character.h"
#include "game/screens/randombox/ui_random_box_character_push.h"
#include "game/screens/randombox/ui_random_box_character_push_overlay.h"
#include "game/screens/randombox/ui_random_box_character_result.h"
#include "game/services/CameraManager.h"
#include "game/services/InputManager.h"
#include "game/services/SoundManager.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/UIManager.h"

namespace velmora {
namespace {

/// Where the intro's skip leads: the star has landed, and the squeeze is about to begin.
constexpr float kIntroEndTime = 5.75f;
constexpr float kDisguiseChance = 0.1f;
constexpr std::string_view kSoundSignalPrefix = "SFX_";

// Gives input and the main camera back before any window opens. The result window opens from the
// callback handed to the hero window, and the callback holds its own copy of the reward because it
// outlives this call.
void RevealDraw(const Packet_Reward& reward, Handle<UIMainRandomBoxBreak> tab) {
    InputManager::InputLock(InputLockType::None);
    CameraManager::Instance->Owner().SetActive(true);
    UIManager::Open<ui_random_box_character>()->SetUnitData(reward.showUnits, [reward, tab] {
        const auto result = UIManager::Open<ui_random_box_character_result>();
        result->SetRandomBoxResult(reward);
        result->SetParentUI(tab);
        result->Refresh();
    });
}

} // namespace

ENGINE_COMPONENT(RandomBoxSceneController);

void RandomBoxSceneController::OnCreate() {
    director_ = Owner().GetComponent<Timeline>();
    waitTimeline_ = Owner().GetComponent<WaitTimeline>();
    skipBtn->Owner().SetActive(false);
    // The first skip only jumps past the intro. ShowSkipToResultButton later replaces it with one
    // that finishes the scene.
    OnSkip([this] { director_->SetTime(kIntroEndTime); });
    HideNextButton();
    Destroy(mainCamera);
}

void RandomBoxSceneController::SetUnitRandomBoxResult(const Packet_Reward& reward) {
    reward_ = reward;
    isSingleShot_ = reward.rewardItems.size() == 1;
    // Counting visits every entry even after a match, so the log messages of IsEpicSet cover the
    // whole draw.
    const bool haveEpicSet = std::ranges::count_if(reward.rewardItems, [this](const GeneratedReward& entry) {
                                 return IsEpicSet(entry);
                             }) > 0;
    // At most one of the two flags is set, and neither without an epic set. With one, a roll of
    // 0.07 picks the alternative effect and a roll of 0.5 the normal one.
    showAlternativeEpicEffect_ = haveEpicSet && Random::Value() <= kDisguiseChance;
    showEpicSetEffect_ = haveEpicSet && !showAlternativeEpicEffect_;
    if (haveEpicSet)
        Debug(showAlternativeEpicEffect_ ? "epicSet alter" : "epicSet normal");
}

// True for an epic hero itself, or for its soul stones in exactly the full s0 amount; a smaller
// share of the same stones does not count. An unknown hero is logged and counts as false.
bool RandomBoxSceneController::IsEpicSet(const GeneratedReward& entry) const {
    const UnitData* hero = DM::Instance->unitData.Find(DrawnHeroId(entry));
    if (!hero) {
        Log::Error("no rewardUnitData!");
        return false;
    }
    if (hero->grade != GradeType::epic)
        return false;
    Debug(hero->strId + " is epic");
    return entry.resourceType == ResourceType::unit ||
           (entry.resourceType == ResourceType::soulStone && entry.i == DM::Instance->starBaseData.S0FullCount());
}

void RandomBoxSceneController::PlayScene() {
    // The alternative effect begins like an ordinary draw, with the default sky and star, and
    // differs only in its special light ray and fog. The normal epic effect is special in all of
    // them.
    const bool endsSpecial = showEpicSetEffect_ || showAlternativeEpicEffect_;
    skyRenderer->SetMaterial(showEpicSetEffect_ ? skySpecialMaterial : skyDefaultMaterial);
    shootingStarSpecial->SetActive(showEpicSetEffect_);
    shootingStarDefault->SetActive(!showEpicSetEffect_);
    shootingStar10Group->SetActive(!isSingleShot_);
    lightRaySpecial->SetActive(endsSpecial);
    starFogSpecial->SetActive(endsSpecial);
    lightRayDefault->SetActive(!endsSpecial);
    director_->Play();
}

// The sound prefix is tested first: "SFX_gacha_007_light_pillar" goes to PlaySignalSound without
// its "SFX_". Other names must match a key of the table exactly, so a renamed timeline signal
// needs its key changed too; an unknown one is only logged.
void RandomBoxSceneController::OnSignal(std::string_view name) {
    using Step = void (RandomBoxSceneController::*)();
    static const std::map<std::string_view, Step> steps = {
        {"ShowSkipSceneButton", &RandomBoxSceneController::ShowSkipSceneButton},
        {"ShowNextButton", &RandomBoxSceneController::ShowNextButton},
        {"HideNextButton", &RandomBoxSceneController::HideNextButton},
        {"ShowSkipToResultButton", &RandomBoxSceneController::ShowSkipToResultButton},
        {"Finish", &RandomBoxSceneController::Finish},
    };
    if (name.starts_with(kSoundSignalPrefix))
        PlaySignalSound(std::string(name.substr(kSoundSignalPrefix.size())));
    else if (const auto step = steps.find(name); step != steps.end())
        std::invoke(step->second, this);
    else
        Log::Error("The draw scene has no signal \"{}\"", name);
}

void RandomBoxSceneController::PlaySignalSound(const std::string& soundId) {
    // The waiting sound has to repeat until the dough is released, so it runs on its own looping
    // source. That source bypasses PlaySound, which is why the player's effect volume and mute are
    // copied to it here.
    if (soundId == "gacha_006_waiting_squeeze") {
        waitLoopAudioSource->clip = SoundManager::Instance->GetAudioClip(soundId);
        waitLoopAudioSource->loop = true;
        waitLoopAudioSource->volume = VelmoraManager::settings.soundVolumeDic.at(SoundType::SFX);
        waitLoopAudioSource->mute = VelmoraManager::settings.soundMuteDic.at(SoundType::SFX);
        waitLoopAudioSource->Play();
        return;
    }
    // The light pillar ends the waiting loop and is then played like any other sound.
    if (soundId == "gacha_007_light_pillar")
        waitLoopAudioSource->Stop();
    SoundManager::Instance->PlaySound(soundId);
}

void RandomBoxSceneController::OnSkip(Action skip) {
    // Handlers add up, so the old one is cleared first; otherwise a skip to the result would also
    // send the timeline back to the intro's end.
    skipBtn->onClick.Clear();
    skipBtn->onClick.Add([this, skip] {
        // Hidden before the action runs, so that one showing of the button gives one skip.
        skipBtn->Owner().SetActive(false);
        SoundManager::Instance->StopSound(SoundType::SFX);
        skip();
    });
}

void RandomBoxSceneController::ShowSkipSceneButton() {
    skipBtn->Owner().SetActive(true);
}

void RandomBoxSceneController::HideNextButton() {
    nextBtn->Owner().SetActive(false);
}

void RandomBoxSceneController::ShowSkipToResultButton() {
    HideNextButton();
    ShowSkipSceneButton();
    OnSkip([this] { Finish(); });
}

void RandomBoxSceneController::ShowNextButton() {
    Debug("ShowNextButton");
    skipBtn->Owner().SetActive(false);
    nextBtn->Owner().SetActive(true);
    promptUi_ = UIManager::Open<ui_random_box_character_push>();
    // The bone's place at this moment is the origin for the whole phase: PullDough offsets from it
    // and ReleaseDough returns to it. It must be read before the phase begins.
    defaultBonePos_ = catDoughBone->LocalPosition();
    isDoughPhase_ = true;
    doughUi_ = UIManager::Open<ui_random_box_character_push_overlay>();
    // The overlay's callback may come after this controller is gone, so it holds a handle and
    // checks it instead of using a bare pointer.
    doughUi_->stick->onPointerUp = [self = Handle(this)] {
        if (self)
            self->ReleaseDough();
    };
}

void RandomBoxSceneController::OnUpdate() {
    if (isDoughPhase_ && doughUi_)
        PullDough();
    // The timeline runs on after a skip, and may signal its own finish before the scene has gone.
    if (isFinished_ && !std::exchange(isUnloading_, true))
        Unload();
}

void RandomBoxSceneController::PullDough() {
    const GameConfigData& config = GameConfigData::Instance();
    const VirtualJoyStickOverlay& stick = *doughUi_->stick;
    // The limit shortens the pull but keeps its direction: with a sensitivity of 2 and a limit of
    // 0.5, a ratio of 0.1 moves the bone by 0.2, and a ratio of 0.4 by 0.5 instead of 0.8.
    const float distance = std::min(config.boneSensitivity * stick.diffNormalRatio, config.maxDragDistance);
    catDoughBone->SetLocalPosition({defaultBonePos_ + stick.DirectionNormalized * distance, 0});
}

void RandomBoxSceneController::ReleaseDough() {
    catDoughBone->SetLocalPosition({defaultBonePos_, 0});
    // With this debug setting the bone snaps back but the phase stays open, so the dough can be
    // pulled again and again.
    if (GameConfigData::Instance().debugRandomBoxDough)
        return;
    if (promptUi_)
        promptUi_->OnClick_code_btn_touch();
    // This is the flag that LoopClip watches: its next frame leaves the waiting loop and lets the
    // timeline go on.
    waitTimeline_->trigger = true;
    doughUi_->Close();
    isDoughPhase_ = false;
}

// Starts the unloading and leaves a listener that opens the reveal. The listener's id sits in a
// shared pointer, because the callback needs it to remove itself but is built before Add returns
// it.
void RandomBoxSceneController::Unload() {
    Debug("isFinished");
    Scenes::Unload(Defines::RandomBoxSceneName);

    // The notice comes when this controller is gone, so the listener carries all that it needs.
    const auto listener = std::make_shared<ListenerId>();
    *listener = Scenes::unloaded.Add(
        [listener, reward = reward_, tab = randomBoxUI_, isDebug = IsDebug](const std::string& name) {
            // The event reports other scenes as well; those are passed over and the listener stays
            // registered.
            if (name != Defines::RandomBoxSceneName)
                return;
            Scenes::unloaded.Remove(*listener);
            if (isDebug)
                Log::Warning("sceneUnloaded Complete");
            RevealDraw(reward, tab);
        });
}

void RandomBoxSceneController::Debug(const std::string& message) const {
    if (IsDebug)
        Log::Warning("{}", message);
}

} // namespace velmora
