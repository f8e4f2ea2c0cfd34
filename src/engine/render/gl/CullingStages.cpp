/*
 * Shares out a culling in chunks that the background job and the awaiting sender both take through
 * RunOne, from one atomic counter per stage. A second counter tells when the chunks have ended,
 * which is what Await waits for. A throw is kept by Fail, makes the later chunks pass without
 * work, and comes out as a false from the awaiting methods.
 */
#include "engine/render/gl/CullingStages.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

CullingStages::~CullingStages() {
    Finish();
}

void CullingStages::Start(size_t modelCount, Work work) {
    // The last job may still be reading the work and the counters that are replaced below.
    Finish();
    modelCount_ = modelCount;
    work_ = std::move(work);
    for (size_t stage = 0; stage < kStages; ++stage) {
        const auto [first, end] = ModelsOf(stage);
        Stage& it = stages_[stage];
        it.firstModel = first;
        // Rounded up: 9 models make 3 chunks, the last of a single model. A stage without models
        // has no chunks and is done at once.
        it.chunks = (end - first + kModelsPerChunk - 1) / kModelsPerChunk;
        it.next = 0;
        it.done = 0;
    }
    failed_ = false;
    failure_ = nullptr;
    reported_ = false;
    job_ = BackgroundJob([this] {
        for (size_t stage = 0; stage < kStages; ++stage) {
            Jobs::ParallelFor(stages_[stage].chunks, 1, [&](size_t begin, size_t end) {
                for (size_t i = begin; i < end && RunOne(stage); ++i)
                    ;
            });
            // Every model is laid before anything is held against the crowd, some perhaps by the sender.
            if (stage == kLay)
                Await(kLay);
        }
    });
}

void CullingStages::Finish() {
    job_.Join();
    Report();
}

std::pair<size_t, size_t> CullingStages::SolidPart(size_t part) const {
    // Rounded up, so the last parts may be short or empty: 5 models give [0, 2), [2, 4), [4, 5)
    // and [5, 5).
    const size_t size = (modelCount_ + kSolidParts - 1) / kSolidParts;
    return {std::min(part * size, modelCount_), std::min((part + 1) * size, modelCount_)};
}

std::pair<size_t, size_t> CullingStages::ModelsOf(size_t stage) const {
    return stage == kLay || stage == kOutlines ? std::pair<size_t, size_t>(0, modelCount_) : SolidPart(stage - 1);
}

bool CullingStages::AwaitSolid(size_t part) {
    // The sender may take chunks of the part itself, ahead of the job, so it must first see the
    // laying done.
    Await(kLay);
    Await(part + 1);
    return Report();
}

// The outlines are left to the job until they are needed, so that the last solid part is sent as soon as it is
// sorted out.
bool CullingStages::AwaitOutlines() {
    Await(kOutlines);
    return Report();
}

bool CullingStages::RunOne(size_t stage) {
    Stage& it = stages_[stage];
    const size_t chunk = it.next.fetch_add(1);
    if (chunk >= it.chunks)
        return false;
    if (!failed_.load(std::memory_order_relaxed)) {
        try {
            if (beforeChunk)
                beforeChunk(stage);
            const size_t from = it.firstModel + chunk * kModelsPerChunk;
            const size_t end = std::min(from + kModelsPerChunk, ModelsOf(stage).second);
            for (size_t model = from; model < end; ++model)
                work_(stage, model);
        } catch (...) {
            Fail(std::current_exception());
        }
    }
    // Counted even after a failure, or Await would sleep for ever. Only the last chunk wakes the
    // waiters, as no earlier count would let them go.
    if (it.done.fetch_add(1) + 1 == it.chunks)
        it.done.notify_all();
    return true;
}

void CullingStages::Await(size_t stage) {
    while (RunOne(stage))
        ;
    std::atomic<size_t>& done = stages_[stage].done;
    for (size_t now = done; now < stages_[stage].chunks; now = done)
        done.wait(now);
}

void CullingStages::Fail(std::exception_ptr failure) {
    const std::scoped_lock lock(failureLock_);
    if (!failure_)
        failure_ = std::move(failure);
    // Set after the exception is stored, so that whoever sees the flag finds something to rethrow.
    failed_ = true;
}

bool CullingStages::Report() {
    if (!failed_)
        return true;
    if (!std::exchange(reported_, true)) {
        std::unique_lock lock(failureLock_);
        const std::exception_ptr failure = failure_;
        lock.unlock();
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            Log::Exception(error);
        } catch (...) {
            Log::Error("The culling failed");
        }
    }
    return false;
}

} // namespace engine
