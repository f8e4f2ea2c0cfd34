#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// Keeps a thing in the world, such as a label above a unit, turned the way the game camera looks.
class Billboard : public Component {
public:
    /// When off, it turns once at its first frame.
    bool update = true;

    ENGINE_FIELDS(update);

    void LookCamera();
    void RefreshCamera();

    void OnCreate() override { RefreshCamera(); }
    void OnFirstFrame() override { LookCamera(); }
    void OnUpdate() override;

private:
    ObjectHandle camTransform_;
};

} // namespace velmora
