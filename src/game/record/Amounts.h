#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace velmora {

/// Changes a counter, stopping at the ends of its range so that a fortune never wraps into a debt.
inline void AddClamped(int& counter, int64_t change) {
    using Limits = std::numeric_limits<int>;
    counter = static_cast<int>(std::clamp<int64_t>(counter + change, Limits::min(), Limits::max()));
}

} // namespace velmora
