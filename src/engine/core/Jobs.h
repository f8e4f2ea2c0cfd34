#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Work shared between the cores, started and joined within one call.
class Jobs {
public:
    /// Calls `work(begin, end)` for ranges that cover [0, count), each from half `batchSize` to `batchSize` long.
    static void ParallelFor(size_t count, size_t batchSize, const std::function<void(size_t, size_t)>& work);
    /// Gets the threads that sleep going, for a ParallelFor that follows soon and would otherwise begin
    /// on its own while they wake.
    static void WakeUp();
    /// On one thread the ranges run in order, so a seeded run repeats exactly.
    static void SetSingleThreaded(bool singleThreaded);
};

} // namespace engine
