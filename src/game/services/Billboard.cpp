/*
 * Copies the game camera's rotation onto its owner. While it has no camera, it looks again at each
 * update, since the camera manager may be created later.
 */
#include "game/services/Billboard.h"

#include "engine/scene/Templates.h"
#include "game/services/CameraManager.h"

namespace velmora {

ENGINE_COMPONENT(Billboard);

void Billboard::LookCamera() {
    if (camTransform_)
        Owner().SetRotation(camTransform_->Rotation());
}

void Billboard::RefreshCamera() {
    if (CameraManager::Instance)
        camTransform_ = CameraManager::Instance->gameCamera->Object();
}

void Billboard::OnUpdate() {
    if (!camTransform_)
        RefreshCamera();
    if (update)
        LookCamera();
}

} // namespace velmora
