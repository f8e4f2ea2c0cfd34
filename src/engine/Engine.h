#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <optional>

namespace engine {

struct EngineOptions {
    /// Where the player's files live. Without one, stored settings last only as long as the engine.
    std::filesystem::path dataFolder{};
    /// The folder "resources" beside the program, unless another is named.
    std::filesystem::path resourceFolder{};
    Vec2i screenSize{540, 960};
    /// With a seed a run repeats exactly, and jobs run on one thread.
    std::optional<uint64_t> seed{};
};

/// The engine's lifetime and its frame. One exists at a time; when it ends it destroys every scene and
/// flushes the stored settings, and another can be started.
class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame that took so long in the real world.
    void Frame(float seconds);
    /// Runs frames at the target frame rate, without waiting for the real clock.
    void RunFrames(int count = 1);
    void RunFor(float seconds);
};

} // namespace engine
