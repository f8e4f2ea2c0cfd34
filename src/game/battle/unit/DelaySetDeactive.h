#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// Switches its object off some real seconds after it was switched on.
class DelaySetDeactive : public Component {
public:
    void OnEnable() override { leftTime_ = waitTime; }
    void OnUpdate() override;
    void OnDisable() override { Owner().SetActive(false); }

    float waitTime = 1;
    ENGINE_FIELDS(waitTime);

private:
    float leftTime_ = 0;
};

} // namespace velmora
