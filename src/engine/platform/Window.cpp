/*
 * Opens the SDL window with its OpenGL ES context and translates between SDL and the engine.
 * PollEvents empties SDL's queue, turning pointer, touch and key events into calls on Input and a
 * closed window into System::Quit. Measure records the window's size in its own units and in
 * pixels, and ToScreen relies on both to place pointers. It must therefore run again after each
 * change of size, before later pointer events are translated.
 */
#include "engine/platform/Window.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/LeakCheck.h"
#include "engine/platform/System.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// Width over height: a wider window gets bars at its sides.
constexpr float kWidestShape = 9.f / 16;
constexpr int kTallestStart = 1920;

constexpr std::pair<SDL_Keycode, Key> kWindowKeys[] = {{SDLK_BACKSPACE, Key::Backspace},
                                                       {SDLK_DELETE, Key::Delete},
                                                       {SDLK_RETURN, Key::Enter},
                                                       {SDLK_KP_ENTER, Key::Enter},
                                                       {SDLK_ESCAPE, Key::Escape},
                                                       {SDLK_AC_BACK, Key::Escape},
                                                       {SDLK_LEFT, Key::Left},
                                                       {SDLK_RIGHT, Key::Right},
                                                       {SDLK_HOME, Key::Home},
                                                       {SDLK_END, Key::End},
                                                       {SDLK_TAB, Key::Tab}};

/// Leaves room for the title bar.
Vec2i SizeThatFitsDesktop() {
    // These bounds stand in when SDL cannot tell the real ones.
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The height is limited by nine tenths of the desktop's height, by the height whose 9:16 width
    // fills the desktop, and by the cap. Rounding down to a multiple of 16 makes the width exact:
    // 1920x1080 gives 972, then 960, and so a window of 540x960.
    const int height = std::min({usable.h * 9 / 10, usable.w * 16 / 9, kTallestStart}) / 16 * 16;
    return {height * 9 / 16, height};
}

/// With no desktop, the library falls back on drivers that show nothing.
bool FellBackOnInvisibleDriver() {
    // SDL names a driver only once video has started, so this may be asked only after SDL_Init
    // succeeds. A driver that was chosen by hint is no fallback, which lets the offscreen window
    // pass.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void FeedWindowKey(const SDL_Keysym& key) {
    // Pasting arrives as typed text, since the table below has no entry for V.
    if (key.sym == SDLK_v && key.mod & KMOD_CTRL)
        Input::FeedText(System::Clipboard());
    for (const auto& [code, meaning] : kWindowKeys)
        if (code == key.sym)
            Input::FeedKey(meaning);
}

} // namespace

/// Keeps the video system running.
struct Window::Video {
    // The hints come before SDL_Init, which picks the video driver and installs signal handlers.
    explicit Video(bool offscreen) {
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Nobody polls for the quit event that an interrupt would turn into.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        // Fingers reach Input through HandleFinger; as imitated mouse events they would count
        // twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        works = SDL_Init(SDL_INIT_VIDEO) == 0 && !FellBackOnInvisibleDriver();
    }
    ~Video() { SDL_Quit(); }

    bool works;
};

// `video_` is declared first and so destroyed last: context and window are gone before SDL_Quit,
// also when this constructor throws.
Window::Window(const std::string& title, bool offscreen)
    : video_(std::make_unique<Video>(offscreen)), window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext), offscreen_(offscreen) {
    if (!video_->works)
        Fail("The game needs a graphical desktop, and no display could be opened.");

    // SDL reads these attributes while it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Out of sight, the size is taken from Screen; on a desktop, Measure sets Screen from the
    // window instead.
    const Vec2i size = offscreen ? Screen::size : SizeThatFitsDesktop();
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // A window that could not be made leaves the context empty too, so one check covers both
    // failures.
    if (window_)
        context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_)
        Fail("The game needs OpenGL ES 3.0, which this graphics driver does not offer ({}).", SDL_GetError());
    LeakCheck::KeepDriversLoaded();

    SDL_SetWindowMinimumSize(window_.get(), offscreen ? 1 : 180, offscreen ? 1 : 320);
    Measure();
}

// Defined here, where Video is a complete type, as its unique_ptr needs for deleting it.
Window::~Window() = default;

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        HandleEvent(event);
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED;
}

void Window::Swap() {
    // The driver is asked only when the count changes, so a refusal is logged once and not every
    // frame.
    if (const int count = Time::VerticalSyncCount(); count != swapInterval_) {
        swapInterval_ = count;
        // Where the driver cannot wait for the monitor, the game's own pacing holds the rate.
        swapRefused_ = SDL_GL_SetSwapInterval(count) != 0;
        if (swapRefused_)
            Log::Warning("The display cannot wait for {} refreshes a frame: {}", count, SDL_GetError());
    }
    SDL_GL_SwapWindow(window_.get());
}

void Window::Measure() {
    // The two sizes differ on a high-density display, where one window unit spans several pixels.
    SDL_GetWindowSize(window_.get(), &windowSize_.x, &windowSize_.y);
    SDL_GL_GetDrawableSize(window_.get(), &pixelSize_.x, &pixelSize_.y);
    if (offscreen_)
        return;
    // A drawable of 1920x1600 gives a screen 900 wide, starting at x = 510; one of 900x2000 is
    // used whole. The lower limit of 1 keeps either side from being 0.
    Screen::size = glm::max(Vec2i(std::min(pixelSize_.x, RoundToInt(pixelSize_.y * kWidestShape)), pixelSize_.y), 1);
    screenOrigin_ = {(pixelSize_.x - Screen::size.x) / 2, 0};

    const int display = SDL_GetWindowDisplayIndex(window_.get());
    if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(display, &mode) == 0)
        Screen::displaySize = {mode.w, mode.h};
    // An unknown or zero density leaves the earlier value in place.
    if (float dpi = 0; SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0)
        Screen::dpi = dpi;
}

void Window::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: System::Quit(); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            Measure();
        break;
    // The mouse is pointer 0.
    case SDL_MOUSEMOTION: Input::FeedMove(0, ToScreen({event.motion.x, event.motion.y})); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            (event.button.state ? Input::FeedPress : Input::FeedRelease)(0, ToScreen({event.button.x, event.button.y}));
        else if (event.button.button == SDL_BUTTON_RIGHT)
            Input::FeedSecondButton(event.button.state == SDL_PRESSED);
        break;
    case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
    case SDL_KEYDOWN: FeedWindowKey(event.key.keysym); break;
    default: break;
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    // A touchpad reports its fingers too.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // HandleEvent passes on three event types, so what is neither down nor up is a motion.
    const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Began
                               : event.type == SDL_FINGERUP ? PointerPhase::Ended
                                                            : PointerPhase::Moved;
    // SDL gives finger positions as fractions of the window; multiplied by its size, they become
    // the window coordinates that ToScreen expects.
    Input::FeedFinger(event.tfinger.fingerId, phase,
                      ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(windowSize_)));
}

// Scales to pixels, turns y to count from the bottom, and takes off the left bar. With a window of
// 960x800, a drawable of 1920x1600 and the origin at 510, (480, 200) becomes pixel (960, 400) and
// then (450, 1200). Points over the bars fall outside the screen's width.
Vec2 Window::ToScreen(Vec2 point) const {
    const Vec2 pixel = point * Vec2(pixelSize_) / Vec2(glm::max(windowSize_, 1));
    return Vec2(pixel.x, pixelSize_.y - pixel.y) - Vec2(screenOrigin_);
}

} // namespace engine
