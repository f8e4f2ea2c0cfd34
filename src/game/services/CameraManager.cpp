/*
 * Runs the game's view as a set of modes, each with its own virtual camera, of which SetCameraMode
 * keeps one active. OnCreate fills the table of cameras, and a loaded battle scene may replace
 * entries with cameras of the same name. The selected camera is the state that the updates, the
 * mode changes and the target list share. Battle modes need a selected battle, which
 * SetBattleOnlyMode provides, and normal modes are refused while battle-only mode is on.
 */
#include "game/services/CameraManager.h"

#include "engine/animation/Animator.h"
#include "engine/render/PostProcess.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "game/data/Enums.h"
#include "game/services/InputManager.h"
#include "game/services/VelmoraManager.h"

namespace velmora {
namespace {

constexpr CameraBlend kEasedBlend{BlendStyle::EaseInOut, 0.5f};
constexpr CameraBlend kCutBlend{BlendStyle::Cut, 0};

struct CameraModeRow {
    CameraModeType mode;
    const char* objectName;
    CameraModeType nextMode;
    CameraBlend blendWhenLeaving;
};

constexpr CameraModeRow kCameraModes[] = {
    {CameraModeType::Normal, "normal", CameraModeType::BattlePan, kEasedBlend},
    {CameraModeType::Battle, "battle", CameraModeType::BattlePan, kEasedBlend},
    {CameraModeType::BattlePan, "battle_pan", CameraModeType::Battle, kEasedBlend},
    {CameraModeType::BattleLobby, "battle_lobby", CameraModeType::Battle, kEasedBlend},
    {CameraModeType::BattleStart, "battle_start", CameraModeType::Battle, kCutBlend},
    {CameraModeType::BattleEnd, "battle_end", CameraModeType::Battle, {BlendStyle::EaseInOut, 0.2f}},
    {CameraModeType::RandomBox, "random_box", CameraModeType::RandomBox, kCutBlend},
    {CameraModeType::BattleEventDirecting, "battle_event_directing", CameraModeType::Battle, kCutBlend},
    {CameraModeType::NormalFollowFocus, "normal_follow_focus", CameraModeType::NormalFollowFocus, kEasedBlend},
};

} // namespace

ENGINE_COMPONENT(CameraManager);

void CameraManager::OnCreate() {
    // A second manager only switches itself off, and leaves the first one's cameras and Instance
    // alone.
    if (Instance) {
        SetEnabled(false);
        return;
    }
    Instance = this;
    gameCamera = Owner().GetComponent<Camera>();
    brain_ = Owner().GetComponent<CameraBrain>();
    postProcess_ = Owner().GetComponent<PostProcess>();
    if (const ObjectHandle bright = Owner().Parent()->Find("BrightSkillUnitCamera"))
        skillBrightUnitCamera = bright->GetComponent<Camera>();
    if (!postProcess_)
        Log::Error("Can't find Beautify on camera");

    for (const CameraModeRow& row : kCameraModes)
        cameraModeObjDic_[row.mode] =
            std::make_shared<VirtualCameraObject>(vcamContainerObj, row.objectName, row.nextMode, row.blendWhenLeaving);
    SetCameraPanLimitData(cameraPanLimit, false);
    VelmoraManager::settings.RefreshGraphicSettings();
}

void CameraManager::OnUpdate() {
    CompleteMode();
    // While a glide has time left it has the frame to itself: neither control nor shake may move
    // the camera.
    if (glide_.leftTime > 0) {
        UpdateGlide();
        return;
    }
    UpdateControl();
    UpdateShakeCam();
}

void CameraManager::CompleteMode() {
    constexpr float kPlayedThrough = 0.99f;
    // A camera without an animation never completes here, so its mode lasts until something else
    // changes it.
    if (selectedVcObj_ && selectedVcObj_->ani && selectedVcObj_->ani->NormalizedTime() >= kPlayedThrough)
        SetCameraMode(selectedVcObj_->nextCameraModeType);
}

void CameraManager::SetBattleOnlyMode(bool on, const Battle* battle, StageType stageType) {
    // Both fields must be set before SetCameraMode is called, since it checks them to decide
    // whether the mode is allowed.
    isBattleOnlyMode_ = on;
    selectedBattle_ = battle;
    if (on && stageType == StageType::lobby) {
        SetCameraMode(CameraModeType::BattleLobby);
    } else if (on) {
        SetCameraMode(CameraModeType::Battle);
        // Beyond the mode table: a stage's battle opens in its own view. Eased in from the lobby's, it showed for its
        // first moments a view that frames neither the squad nor a boss that waits nearby.
        SetDefaultBlend(BlendStyle::Cut, 0);
    } else
        SetCameraMode(CameraModeType::Normal);
}

void CameraManager::SetCameraMode(CameraModeType mode, ObjectHandle touchTarget) {
    // A refused change leaves everything as it was. Asking for Battle with no battle selected, for
    // example, returns before the current camera is switched off.
    if (IsNormalCam(mode) ? isBattleOnlyMode_ : !selectedBattle_)
        return;

    for (const auto& [each, camera] : cameraModeObjDic_)
        camera->SetActive(false);
    zoom_.leftTime = 0;
    StopFlicks();
    // The blend belongs to the camera being left, so it must be looked up before cameraModeType is
    // overwritten.
    if (const VirtualCameraObject* leaving = GetVCamObject(cameraModeType))
        leaving->SetBlendMode(*brain_);

    const bool wasNormal = IsNormalCam();
    cameraModeType = mode;
    RefreshBattleCameraObject();
    brain_->SetEnabled(selectedVcObj_ != nullptr);
    if (selectedVcObj_) {
        const bool pans = mode == CameraModeType::BattlePan;
        // Panning takes over the field of view now on the screen, so that entering it does not
        // change the zoom.
        if (pans && selectedVcObj_->vcam)
            selectedVcObj_->vcam->fieldOfView = gameCamera->fieldOfView;
        selectedVcObj_->SetActive(true, pans ? nullptr : touchTarget);
        if (mode == CameraModeType::Battle)
            selectedVcObj_->SetDefaultOffset(kZero);
    }

    // Input is dropped for this frame, so that the touch that led into the battle view does not
    // act there as well.
    if (wasNormal && !IsNormalCam())
        InputManager::PreventAllInputThisFrame();
    // Once the battle is let go, battle modes are refused until SetBattleOnlyMode names one again.
    if (!wasNormal && IsNormalCam())
        selectedBattle_ = nullptr;
    RefreshBeautify();
    UpdateDof(touchTarget);
}

VirtualCameraObject* CameraManager::GetVCamObject(CameraModeType mode) const {
    const auto found = cameraModeObjDic_.find(mode);
    return found != cameraModeObjDic_.end() ? found->second.get() : nullptr;
}

void CameraManager::RefreshBattleCameraObject() {
    // A mode without a camera selects none, and SetCameraMode then turns the brain off. The
    // selection shares ownership with the table, so a replaced entry stays alive, and selected,
    // until this runs again.
    selectedVcObj_ = GetVCamObject(cameraModeType) ? cameraModeObjDic_[cameraModeType] : nullptr;
}

void CameraManager::OverrideVirtualCamObject(std::string_view sceneName, bool isReverse) {
    if (const Handle<Scene> scene = Scenes::Find(sceneName)) {
        // Cleared first, so that a scene without a profile of its own does not keep the one from
        // the scene before.
        beautifyProfile_CurrentSceneBattle_ = nullptr;
        const auto group = std::ranges::find(scene->Roots(), "CameraGroup", &SceneObject::name);
        if (group != scene->Roots().end()) {
            (*group)->SetRotation(Euler(0, isReverse ? 180 : 0, 0));
            TakeSceneCameras(*group);
        }
    }
    RefreshBeautify();
    SetCameraPanLimitData(cameraPanLimit, false);
}

void CameraManager::TakeSceneCameras(ObjectHandle group) {
    for (const ObjectHandle child : group->Children()) {
        // A plain camera in the group only lends its post-processing profile and is switched off,
        // so that it does not draw beside the game camera.
        if (child->GetComponent<Camera>()) {
            if (const Handle<PostProcess> post = child->GetComponent<PostProcess>())
                beautifyProfile_CurrentSceneBattle_ = post->profile;
            child->SetActive(false);
            continue;
        }
        for (auto& [mode, camera] : cameraModeObjDic_) {
            if (camera->name != child->name)
                continue;
            // Out of the table, nothing could switch it off any more.
            if (camera->obj != child)
                camera->SetActive(false);
            // The new entry keeps the old one's next mode and blend style, but its time becomes
            // 0.5 seconds: the 0.2 of "battle_end" is not carried over.
            camera = std::make_shared<VirtualCameraObject>(group, camera->name, camera->nextCameraModeType,
                                                           CameraBlend{camera->nextBlend.style, kEasedBlend.seconds});
        }
    }
    // The first profile found becomes the default, and later scenes do not replace it.
    if (!beautifyProfile_BattleDefault)
        beautifyProfile_BattleDefault = beautifyProfile_CurrentSceneBattle_;
}

void CameraManager::OnUnloadBattleScene() {
    // Ends any cut or shorter blend that the battle left set on the brain.
    brain_->defaultBlend = kEasedBlend;
    beautifyProfile_CurrentSceneBattle_ = nullptr;
    RefreshBeautify();
}

void CameraManager::OnBattleUnitListChanged(const Battle* battle, const std::vector<CameraUnit>& units) {
    if (cameraModeType != CameraModeType::Battle || battle != selectedBattle_ || !selectedVcObj_->vcam)
        return;
    // The change to a fresh copy is what makes the picture blend, where new targets alone would make it jump.
    const ObjectHandle old = selectedVcObj_->cameraTrans;
    const ObjectHandle copy = Instantiate(old, old->Parent());
    copy->name = old->name;
    // The copy is taken over before the old camera is destroyed, so the selection does not point
    // at a destroyed object.
    selectedVcObj_->TakeCamera(copy->GetComponent<VirtualCamera>());
    DestroyNow(old);
    RefreshBattleUnitTargets(units);
}

// Rebuilds the list of targets but keeps the weights of units already in it. A new enemy starts at
// 0 and any other new unit at 1, while an enemy whose weight stands at 0.6 keeps 0.6. A unit that
// does not affect the camera drops out, and its weight is forgotten.
void CameraManager::RefreshBattleUnitTargets(const std::vector<CameraUnit>& units) {
    TargetGroup& group = *selectedVcObj_->targetGroup;
    // Built aside and moved in at the end, because the old weights are still looked up in the
    // group during the loop.
    std::vector<TargetGroup::Member> members;
    for (const CameraUnit& unit : units) {
        const TargetGroup::Member* known = group.FindMember(unit.object);
        const float firstWeight = unit.team == TeamType::enemy ? 0 : 1;
        if (unit.affectCamera)
            members.push_back({unit.object, known ? known->weight : firstWeight, unit.radius});
    }
    group.members = std::move(members);
}

} // namespace velmora
