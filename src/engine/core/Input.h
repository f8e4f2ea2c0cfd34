#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

enum class PointerPhase { Began, Moved, Stationary, Ended };
enum class Key { Backspace, Delete, Enter, Escape, Left, Right, Home, End, Tab };

/// A finger on the screen during one frame. The mouse, with its left button down, is finger 0.
struct Pointer {
    int id = 0;
    PointerPhase phase = PointerPhase::Began;
    Vec2 position;
    Vec2 delta;
};

/// What the player did, frame by frame, in screen pixels. The window or a test feeds events at any time;
/// each frame takes at most one press or release of a finger, so a quick tap is never lost.
class Input {
public:
    static std::span<const Pointer> Pointers();
    /// Where finger 0 is or last was; the mouse also moves it with no button down.
    static Vec2 MousePosition();
    static bool MousePressed();
    /// From the frame of the press up to the one before the release.
    static bool MouseHeld();
    static bool MouseReleased();
    /// The right mouse button, which the interface ignores.
    static bool SecondButtonHeld();
    /// Notches turned this frame, positive away from the player.
    static float Wheel();
    static const std::string& TypedText();
    static std::span<const Key> PressedKeys();

    /// A finger of a touch screen, by the system's id. It takes the lowest free pointer id and keeps it until it
    /// lifts, so the first two fingers down are pointers 0 and 1 whatever the system numbers them.
    static void FeedFinger(int64_t finger, PointerPhase phase, Vec2 position);
    static void FeedPress(int id, Vec2 position);
    static void FeedMove(int id, Vec2 position);
    static void FeedRelease(int id, Vec2 position);
    static void FeedSecondButton(bool down);
    static void FeedWheel(float notches);
    static void FeedText(std::string_view text);
    static void FeedKey(Key key);

    static void BeginFrame();
    static void Reset();
};

} // namespace engine
