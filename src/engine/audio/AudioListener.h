#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The ears for positional sound, usually on the camera. The one enabled last listens; while there is none, every
/// sound plays as if it had no position.
class AudioListener : public Component {
public:
    /// Null when there is none.
    static const AudioListener* Current();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
