#include "engine/core/Jobs.h"

#include <oneapi/tbb/parallel_for.h>

namespace engine {
namespace {

bool jobsOnOneThread = false;

} // namespace

void Jobs::ParallelFor(size_t count, size_t batchSize, const std::function<void(size_t, size_t)>& work) {
    if (jobsOnOneThread || count <= batchSize)
        return work(0, count);
    tbb::parallel_for(tbb::blocked_range<size_t>(0, count, std::max<size_t>(batchSize, 1)),
                      [&](const tbb::blocked_range<size_t>& range) { work(range.begin(), range.end()); });
}

void Jobs::SetSingleThreaded(bool singleThreaded) {
    jobsOnOneThread = singleThreaded;
}

} // namespace engine
