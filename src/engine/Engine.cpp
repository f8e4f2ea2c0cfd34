/*
 * Sets up the engine's global state, tears it down again and runs its frames. Run follows the real
 * clock: it waits for the pacer, polls the window, simulates a frame and draws it, while RunFrames
 * and RunFor step simulated time without drawing. The subsystems are static, so the constructor
 * resets them and the destructor empties them for the next engine.
 */
#include "engine/Engine.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Files.h"
#include "engine/core/FramePacer.h"
#include "engine/core/FrameTimes.h"
#include "engine/core/Input.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/StoredSettings.h"
#include "engine/platform/System.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/FramePainter.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Interface.h"

#include <thread>

namespace engine {

Engine::Engine(const EngineOptions& options) {
    Time::Reset();
    Input::Reset();
    System::Reset();
    Screen::size = options.screenSize;
    Resources::SetRoot(options.resourceFolder.empty() ? ExecutableFolder() / "resources" : options.resourceFolder);
    Jobs::SetSingleThreaded(options.seed.has_value());
    if (options.seed)
        Random::Seed(*options.seed);

    Graphics::Reset();
    Graphics::collectLists = Interface::Paint;
    if (options.display != Display::None) {
        window_ = std::make_unique<Window>(options.title, options.display == Display::Offscreen);
        painter_ = std::make_unique<FramePainter>();
    }
    System::attended = options.display == Display::Window;

    System::dataFolder = options.dataFolder;
    if (!options.dataFolder.empty())
        StoredSettings::Open(options.dataFolder / "settings.db");
    if (System::attended)
        AudioDevice::Open();
}

Engine::~Engine() {
    Guarded([] { System::quitting.Invoke(); });
    // Closing the settings flushes them, and by then the scenes are gone; dropping the listeners
    // here keeps a failed flush from calling into the game.
    StoredSettings::flushFailed.Clear();
    Scenes::Clear();
    Templates::Clear();
    FrameLoop::Clear();
    GlyphAtlas::Clear();
    Resources::SetRoot(Resources::Root());
    AudioDevice::Close();
    StoredSettings::Close();
}

void Engine::Frame(float seconds) {
    Time::BeginFrame(seconds);
    Input::BeginFrame();
    Scenes::RunDueOperations();
    FrameLoop::RunPosted();
    if (const Handle<EventSystem> events = EventSystem::Current())
        events->Dispatch();
    FrameLoop::Simulate();
    // Objects condemned during the simulation go before the layout, which therefore does not place
    // them.
    FrameLoop::DestroyCondemned();
    {
        const FrameTimes::Measure measure(FrameTimes::Layout);
        Interface::LayOut();
    }
    FrameLoop::FinishFrame();
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        Frame(1.f / static_cast<float>(Time::TargetFrameRate()));
}

void Engine::RunFor(float seconds) {
    // The tolerance absorbs rounding in the summed frame times. At 60 frames a second half a
    // second is 30 frames; a sum a hair below 0.5 would otherwise cost a 31st.
    for (const double end = Time::UnscaledNow() + seconds - 1e-4; Time::UnscaledNow() < end;)
        RunFrames();
}

// A frame is shown once the next has been simulated and gathered: a software rasteriser's threads fill the last of
// its pixels meanwhile, where they would otherwise keep the processor waiting.
void Engine::Draw() {
    FramePainter& painter = Require(painter_);
    painter.Gather();
    // The flag is cleared first and set only after Paint, so a picture whose painting threw is not
    // presented next time.
    if (std::exchange(painted_, false)) {
        painter.Present(window_->ScreenOrigin());
        window_->Swap();
    }
    painter.Paint();
    painted_ = true;
}

int Engine::Run() {
    using Clock = FramePacer::Clock;
    FramePacer pacer;
    Clock::time_point frameStart = Clock::now();
    while (!System::QuitRequested()) {
        std::this_thread::sleep_until(pacer.Next(Clock::now(), Require(window_).WaitsForMonitor()));
        // A frame's length is the time between two starts, the sleep included: starts at 100 and
        // 116 ms give 0.016 s.
        const Clock::time_point previous = std::exchange(frameStart, Clock::now());
        Require(window_).PollEvents();
        Frame(std::chrono::duration<float>(frameStart - previous).count());
        // A frame painted before minimizing is dropped, so it does not flash up stale when the
        // window returns.
        if (window_->IsMinimized())
            painted_ = false;
        else
            Guarded([this] { Draw(); });
    }
    return System::ExitStatus();
}

} // namespace engine
