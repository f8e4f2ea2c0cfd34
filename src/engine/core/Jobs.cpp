#include "engine/core/Jobs.h"

#include "engine/core/Log.h"

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_group.h>

namespace engine {
namespace {

bool jobsOnOneThread = false;

} // namespace

void Jobs::ParallelFor(size_t count, size_t batchSize, const std::function<void(size_t, size_t)>& work) {
    if (jobsOnOneThread || count <= batchSize)
        return work(0, count);
    // Split all the way down: batches may differ in cost, and the first thread would otherwise keep a large share.
    tbb::parallel_for(
        tbb::blocked_range<size_t>(0, count, std::max<size_t>(batchSize, 1)),
        [&](const tbb::blocked_range<size_t>& range) { work(range.begin(), range.end()); }, tbb::simple_partitioner());
}

void Jobs::WakeUp() {
    if (jobsOnOneThread)
        return;
    // A task each is what gets every sleeping thread out of bed.
    for (int i = 1; i < tbb::this_task_arena::max_concurrency(); ++i)
        tbb::this_task_arena::enqueue([] {});
}

void Jobs::SetSingleThreaded(bool singleThreaded) {
    jobsOnOneThread = singleThreaded;
}

struct BackgroundJob::Group {
    tbb::task_group tasks;
};

BackgroundJob::BackgroundJob() = default;

BackgroundJob::BackgroundJob(std::function<void()> work) {
    if (jobsOnOneThread) {
        work();
        return;
    }
    group_ = std::make_unique<Group>();
    group_->tasks.run(std::move(work));
}

BackgroundJob::~BackgroundJob() {
    JoinQuietly();
}

BackgroundJob::BackgroundJob(BackgroundJob&&) noexcept = default;

BackgroundJob& BackgroundJob::operator=(BackgroundJob&& other) noexcept {
    if (this != &other) {
        JoinQuietly();
        group_ = std::move(other.group_);
    }
    return *this;
}

void BackgroundJob::Join() {
    if (const std::unique_ptr<Group> group = std::move(group_))
        group->tasks.wait();
}

// Nobody is left to be told what went wrong, but the log.
void BackgroundJob::JoinQuietly() noexcept {
    try {
        Join();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace engine
