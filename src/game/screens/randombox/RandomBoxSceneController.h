#pragma once

#include "engine/animation/Timeline.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/record/Packet_Reward.h"
#include "game/utility/Prelude.h"

namespace velmora {

class ui_random_box_character_push;
class ui_random_box_character_push_overlay;
class UIMainRandomBoxBreak;
class WaitTimeline;

/// Runs the draw scene from its first root. The timeline beside it signals each step: a star falls on a dough cat, the
/// timeline waits while the player squeezes the cat, and a pillar of light follows. The controller chooses the look
/// that hints at the result, and at the end unloads the scene and opens the reveal and the result.
class RandomBoxSceneController : public Component, public SignalReceiver {
public:
    ObjectHandle mainCamera;
    Handle<Button> skipBtn, nextBtn;
    Handle<Renderer> skyRenderer;
    std::shared_ptr<Material> skyDefaultMaterial, skySpecialMaterial;
    ObjectHandle shootingStarDefault, shootingStarSpecial, shootingStar10Group;
    ObjectHandle lightRayDefault, lightRaySpecial, starFogSpecial;
    Handle<AudioSource> waitLoopAudioSource;
    ObjectHandle catDoughBone;
    bool IsDebug = true;

    ENGINE_FIELDS(mainCamera, skipBtn, nextBtn, skyRenderer, skyDefaultMaterial, skySpecialMaterial,
                  shootingStarDefault, shootingStarSpecial, shootingStar10Group, lightRayDefault, lightRaySpecial,
                  starFogSpecial, waitLoopAudioSource, catDoughBone, IsDebug);

    void SetRandomBoxUI(Handle<UIMainRandomBoxBreak> tab) { randomBoxUI_ = tab; }
    void SetUnitRandomBoxResult(const Packet_Reward& reward);
    void PlayScene();

    void OnCreate() override;
    void OnUpdate() override;
    /// "SFX_" and a sound's id plays that sound; any other signal is the name of one of the steps below.
    void OnSignal(std::string_view name) override;

private:
    void ShowSkipSceneButton();
    void ShowNextButton();
    void HideNextButton();
    void ShowSkipToResultButton();
    void Finish() { isFinished_ = true; }

    bool IsEpicSet(const GeneratedReward& entry) const;
    void PlaySignalSound(const std::string& soundId);
    void OnSkip(Action skip);
    void PullDough();
    void ReleaseDough();
    void Unload();
    void Debug(const std::string& message) const;

    Handle<Timeline> director_;
    Handle<WaitTimeline> waitTimeline_;
    Handle<UIMainRandomBoxBreak> randomBoxUI_;
    Packet_Reward reward_;
    bool isSingleShot_ = false;
    bool showEpicSetEffect_ = false;
    /// An epic draw in disguise: it looks ordinary until the pillar of light.
    bool showAlternativeEpicEffect_ = false;

    Handle<ui_random_box_character_push> promptUi_;
    Handle<ui_random_box_character_push_overlay> doughUi_;
    Vec2 defaultBonePos_{};
    bool isDoughPhase_ = false;
    bool isFinished_ = false;
    bool isUnloading_ = false;
};

} // namespace velmora
