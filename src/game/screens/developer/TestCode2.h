#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// An experiment that logs, once, how long float arithmetic takes on this device.
class TestCode2 : public Component {
public:
    static constexpr int Iterations = 1'000'000;

    void OnFirstFrame() override;
};

} // namespace velmora
