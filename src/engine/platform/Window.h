#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// A resizable portrait window with an OpenGL ES context, or the same out of sight. It keeps Screen up to
/// date and feeds Input. A window wider than 9:16 shows the game in its middle, between bars.
class Window {
public:
    /// Throws, with a sentence for the player, when there is no display or no OpenGL ES 3.
    Window(const std::string& title, bool offscreen);
    ~Window();

    /// Closing the window asks the program to quit.
    void PollEvents();
    /// Where the game's screen starts, in the window's pixels.
    Vec2i ScreenOrigin() const { return screenOrigin_; }
    bool IsMinimized() const;
    /// Shows the drawn frame, waiting for as many refreshes of the monitor as Time asks.
    void Swap();
    /// Whether showing a frame waits for the monitor.
    bool WaitsForMonitor() const { return swapInterval_ > 0 && !swapRefused_; }

private:
    struct Video;

    void Measure();
    void HandleEvent(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    /// From window coordinates, which start at the top left.
    Vec2 ToScreen(Vec2 point) const;

    std::unique_ptr<Video> video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    Vec2i windowSize_{1, 1};
    Vec2i pixelSize_{1, 1};
    Vec2i screenOrigin_;
    /// What the driver was last asked for; none yet.
    int swapInterval_ = -1;
    bool swapRefused_ = false;
    bool offscreen_;
};

} // namespace engine
