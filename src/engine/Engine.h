#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class FramePainter;
class Window;

enum class Display {
    /// Nothing is drawn.
    None,
    /// Pictures are drawn on demand, with no need for a desktop.
    Offscreen,
    /// A window on the desktop, which also decides the screen's size.
    Window
};

struct EngineOptions {
    /// Where the player's files live. Without one, stored settings last only as long as the engine.
    std::filesystem::path dataFolder{};
    /// The folder "resources" beside the program, unless another is named.
    std::filesystem::path resourceFolder{};
    Vec2i screenSize{540, 960};
    /// With a seed a run repeats exactly, and jobs run on one thread.
    std::optional<uint64_t> seed{};
    Display display = Display::None;
    std::string title{};
};

/// The engine's lifetime and its frame. One exists at a time; when it ends it destroys every scene and
/// flushes the stored settings, and another can be started.
class Engine {
public:
    /// Throws, with a sentence for the player, when the display cannot be had.
    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame that took so long in the real world.
    void Frame(float seconds);
    /// Runs frames at the target frame rate, without waiting for the real clock.
    void RunFrames(int count = 1);
    void RunFor(float seconds);

    /// Shows the frame drawn last, if any, then draws the scene as it stands, to be shown next time. Needs a display.
    void Draw();
    /// Takes input, runs and draws frames on the real clock until the program is asked to quit. Returns its
    /// exit status.
    int Run();

private:
    std::unique_ptr<Window> window_;
    std::unique_ptr<FramePainter> painter_;
    /// Whether the painter holds a frame that is not yet shown.
    bool painted_ = false;
};

} // namespace engine
