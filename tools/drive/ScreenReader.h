#pragma once

#include "game/utility/Prelude.h"

/// What a player would see on the screen just now.
namespace velmora::ScreenReader {

/// Something visible that reacts to a pointer.
struct Control {
    ObjectHandle object;
    /// In screen pixels.
    Vec2 centre;
    /// Why a tap at the centre would not reach it; empty when it would.
    std::string obstacle;
};

/// The open windows, each followed by its sub windows: the main stack from the oldest, then the modal one.
std::vector<std::string> Windows();
bool IsOpen(std::string_view window);
/// The name of the window that the player faces, as the game counts it; empty before the first opens.
std::string TopWindow();
/// The visible texts as they read, in the order they are drawn.
std::vector<std::string> Texts();
/// Whether one of them contains this.
bool Shows(std::string_view text);

/// The visible controls, the topmost first.
std::vector<Control> Controls();
/// The topmost control that has this name. In "a/b", `a` is any object above `b`; "slot#2" is the second active one of
/// several siblings so named; "(Clone)" is no part of a name.
std::optional<Control> FindControl(std::string_view name);
/// Where a tap reaches the control: its centre when nothing covers that, else a point of it left uncovered, as a
/// player taps a backdrop beside the panel that lies on it.
std::optional<Vec2> PointThatReaches(ObjectHandle control);
/// The object's path from its window down, as FindControl reads it.
std::string NameOf(ObjectHandle object);

} // namespace velmora::ScreenReader
