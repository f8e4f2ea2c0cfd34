#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(BlendStyle, Cut, EaseInOut);

struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    float seconds = 0.5f;

    ENGINE_FIELDS(style, seconds);
};

/// Gives the Camera on its object the shot of the foremost VirtualCamera, and blends when another takes over.
/// It runs on real time, so a blend also finishes while the game is paused.
class CameraBrain : public Component {
public:
    /// Used for the next change of camera.
    CameraBlend defaultBlend;

    ENGINE_FIELDS(defaultBlend);

    Handle<VirtualCamera> ActiveCamera() const { return active_; }
    bool IsBlending() const { return blendElapsed_ < blendSeconds_; }

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void SwitchTo(Handle<VirtualCamera> camera);

    Handle<VirtualCamera> active_;
    CameraShot shown_;
    CameraShot blendFrom_;
    float blendSeconds_ = 0;
    float blendElapsed_ = 0;
};

} // namespace engine
