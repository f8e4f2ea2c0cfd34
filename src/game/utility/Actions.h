#pragma once

#include "engine/core/Event.h"

#include <utility>

namespace velmora {

/// Takes a copy, so the action may replace or destroy the member that it came from.
inline void RunIfSet(engine::Action action) {
    if (action)
        action();
}

/// Runs a callback once and forgets it.
inline void RunOnce(engine::Action& callback) {
    RunIfSet(std::exchange(callback, {}));
}

} // namespace velmora
