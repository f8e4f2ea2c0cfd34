#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// Destroys its object after a few frames.
class DelayDestroyObject : public Component {
public:
    int waitFrame = 5;

    ENGINE_FIELDS(waitFrame);

    void OnUpdate() override;
};

} // namespace velmora
