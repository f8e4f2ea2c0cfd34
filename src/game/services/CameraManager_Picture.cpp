/*
 * Keeps the picture effects, culling mask, darkened skill view and shake of the camera.
 * RefreshBeautify derives the effects from the local settings, and switching the darkening off
 * goes through it again. UpdateDarken and UpdateShakeCam carry on from state left by
 * SetBeautifyDarken and ShakeCam, so they have to be called again as time passes.
 */
#include "engine/core/Random.h"
#include "engine/render/PostProcess.h"
#include "game/services/CameraManager.h"
#include "game/services/VelmoraManager.h"

namespace velmora {

void CameraManager::SetBeautify() {
    RefreshBeautify();
}

void CameraManager::RefreshBeautify() {
    if (!postProcess_)
        return;
    const LocalSettings& settings = VelmoraManager::settings;
    postProcess_->SetEnabled(settings.bloom || settings.sharpen);
    if (!postProcess_->IsEnabled())
        return;

    if (cameraModeType != CameraModeType::RandomBox && cameraModeType != CameraModeType::NormalFollowFocus) {
        if (!beautifyProfile_CurrentSceneBattle_)
            beautifyProfile_CurrentSceneBattle_ = beautifyProfile_BattleDefault;
        postProcess_->profile = beautifyProfile_CurrentSceneBattle_;
    }
    postProcess_->depthOfField = false;
    postProcess_->bloom = settings.bloom;
}

bool CameraManager::HasDepthOfField() const {
    return postProcess_ && postProcess_->IsEnabled() && postProcess_->depthOfField;
}

void CameraManager::UpdateDof(ObjectHandle target) {
    if (HasDepthOfField())
        postProcess_->focusTarget = target;
}

void CameraManager::ChangeCullingMask(LayerMask mask) {
    // Only one earlier mask is kept, so a change needs its RevertCullingMask before the next
    // change.
    savedCullingMask_ = std::exchange(gameCamera->cullingMask, mask);
    if (mask != 0 || !postProcess_)
        return;
    if (HasDepthOfField())
        savedDofTarget_ = postProcess_->focusTarget;
    postProcess_->SetEnabled(false);
}

void CameraManager::RevertCullingMask() {
    gameCamera->cullingMask = savedCullingMask_;
    if (IsCullingMaskZero())
        return;
    RefreshBeautify();
    if (savedDofTarget_)
        UpdateDof(std::exchange(savedDofTarget_, nullptr));
}

void CameraManager::SetBeautifyDarken(bool on) {
    if (!postProcess_ || !postProcess_->IsEnabled())
        return;
    isDarken_ = on;
    if (on)
        postProcess_->profile = beautifyProfile_Darken;
    else
        RefreshBeautify();
    // Runs after `isDarken_` is set, as it would return at once otherwise, and before the second
    // camera is switched on, which therefore starts in the right pose.
    UpdateDarken();
    skillBrightUnitCamera->Owner().SetActive(on);
}

void CameraManager::UpdateDarken() {
    if (!isDarken_)
        return;
    skillBrightUnitCamera->Owner().SetPosition(Owner().Position());
    skillBrightUnitCamera->Owner().SetRotation(Owner().Rotation());
    skillBrightUnitCamera->fieldOfView = gameCamera->fieldOfView;
}

void CameraManager::ShakeCam(float amplitude, float seconds, Curve curve) {
    shake_ = {amplitude, seconds, 0, std::move(curve)};
}

void CameraManager::UpdateShakeCam() {
    shake_.playTime += Time::Delta();
    Vec3 noise;
    // With 2 seconds and 0.5 played, the curve is read at 0.25. A length of 0 fails this test, so
    // nothing is divided by it.
    if (shake_.playTime < shake_.seconds) {
        const float strength = shake_.amplitude * shake_.curve.Evaluate(shake_.playTime / shake_.seconds);
        noise = Vec3{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), 0} * strength;
    }
    // Written after the end too, so that the last jolt does not stay.
    if (selectedVcObj_)
        selectedVcObj_->SetOffset(noise);
}

} // namespace velmora
