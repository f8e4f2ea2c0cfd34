#pragma once

#include "engine/core/Jobs.h"

#include <array>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <utility>

namespace engine {

/// Runs a frame's culling on the other cores, in stages of chunks of a few models: first every model is placed and
/// laid over the crowd's covers, then each part of the models' own triangles is sorted out, in the order in which
/// they are drawn, and last the outlines'. A sender that needs a stage before it is done takes the chunks that
/// nobody has taken yet, rather than wait to be woken on a machine whose cores are all filling pixels.
///
/// Every chunk is taken once and counted done once, whether its work ran, threw or was passed over after a throw;
/// a stage is done when all its chunks are, so nothing waits for ever and nobody reads a model that another thread
/// still writes. What is thrown ends the culling of the frame, and is logged once.
class CullingStages {
public:
    /// The models' own triangles are sorted out and sent in this many parts, so that the first are sent while the
    /// others are still being sorted out.
    static constexpr size_t kSolidParts = 4;
    /// Laying, each solid part, the outlines.
    static constexpr size_t kLay = 0, kOutlines = kSolidParts + 1, kStages = kSolidParts + 2;
    /// A crowd's models are a few hundred triangles each.
    static constexpr size_t kModelsPerChunk = 4;

    /// What a stage does to one model.
    using Work = std::function<void(size_t stage, size_t model)>;

    /// For tests of a culling that fails: called with its stage before the work of each chunk, unless empty.
    static inline std::function<void(size_t stage)> beforeChunk;

    CullingStages() = default;
    CullingStages(const CullingStages&) = delete;
    CullingStages& operator=(const CullingStages&) = delete;
    /// Finishes.
    ~CullingStages();

    /// Finishes the last culling, and begins the stages over so many models. `work` is called on any thread, at
    /// most once for each stage and model.
    void Start(size_t modelCount, Work work);
    /// Waits for the work on every model to end, and logs what it threw if nobody has yet.
    void Finish();

    /// Models [begin, end) of a solid part.
    std::pair<size_t, size_t> SolidPart(size_t part) const;
    /// Returns once every model is laid and a part's own triangles are sorted out, doing what is left of them here.
    /// False, with the failure logged, when the culling has thrown.
    bool AwaitSolid(size_t part);
    /// The same for the outlines.
    bool AwaitOutlines();

private:
    struct Stage {
        size_t firstModel = 0, chunks = 0;
        /// The next chunk to take; it may pass the number of chunks.
        std::atomic<size_t> next = 0;
        /// Chunks taken and ended.
        std::atomic<size_t> done = 0;
    };

    std::pair<size_t, size_t> ModelsOf(size_t stage) const;
    /// Takes and does one chunk of a stage; false when none is left.
    bool RunOne(size_t stage);
    /// Does what is left of a stage here, and waits for the chunks that others took.
    void Await(size_t stage);
    void Fail(std::exception_ptr failure);
    /// Logs the failure once. False when there was one.
    bool Report();

    size_t modelCount_ = 0;
    Work work_;
    std::array<Stage, kStages> stages_;
    std::atomic<bool> failed_ = false;
    std::mutex failureLock_;
    std::exception_ptr failure_;
    bool reported_ = false;
    /// Last, so that it is joined before what it works on goes.
    BackgroundJob job_;
};

} // namespace engine
