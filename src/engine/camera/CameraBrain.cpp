/*
 * Each late update takes the foremost virtual camera's shot, eases it in from the last picture
 * after a change of camera, and writes it to the object and its Camera.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"

namespace engine {

ENGINE_COMPONENT(CameraBrain);

void CameraBrain::OnEnable() {
    // A handle that was never set makes SwitchTo cut to the first camera instead of blending from
    // an old picture.
    active_ = {};
    blendSeconds_ = 0;
}

void CameraBrain::OnLateUpdate() {
    const Handle<VirtualCamera> foremost = VirtualCamera::Foremost();
    if (foremost != active_)
        SwitchTo(foremost);
    if (!active_)
        return;

    const float seconds = Time::UnscaledDelta();
    shown_ = active_->Shoot(seconds);
    blendElapsed_ += seconds;
    if (IsBlending()) {
        // Not reached when blendSeconds_ is 0, as IsBlending is then false. At 0.1 into a 0.5
        // second blend, the value before smoothing is 0.2.
        const float t = SmoothStep(blendElapsed_ / blendSeconds_);
        shown_ = {Lerp(blendFrom_.position, shown_.position, t), Slerp(blendFrom_.rotation, shown_.rotation, t),
                  Lerp(blendFrom_.fieldOfView, shown_.fieldOfView, t)};
    }

    Owner().SetPosition(shown_.position);
    Owner().SetRotation(shown_.rotation);
    if (Camera* camera = Owner().FindComponent<Camera>())
        camera->fieldOfView = shown_.fieldOfView;
}

void CameraBrain::SwitchTo(Handle<VirtualCamera> camera) {
    // A blend starts from the picture last shown, so the camera that gave it may be gone, or itself half blended.
    const bool blends = camera && active_.WasSet() && defaultBlend.style != BlendStyle::Cut;
    blendFrom_ = shown_;
    blendSeconds_ = blends ? defaultBlend.seconds : 0;
    blendElapsed_ = 0;
    active_ = camera;
}

} // namespace engine
