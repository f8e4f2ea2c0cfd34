#pragma once

#include <cstddef>
#include <functional>
#include <memory>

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

/// Work that the other cores do while the caller goes on, until it is joined. On one thread it is done at once.
class BackgroundJob {
public:
    BackgroundJob();
    explicit BackgroundJob(std::function<void()> work);
    /// Joins.
    ~BackgroundJob();
    BackgroundJob(BackgroundJob&&) noexcept;
    BackgroundJob& operator=(BackgroundJob&&) noexcept;

    /// Returns once the work is done, and passes on what it threw.
    void Join();

private:
    struct Group;
    void JoinQuietly() noexcept;

    std::unique_ptr<Group> group_;
};

} // namespace engine
