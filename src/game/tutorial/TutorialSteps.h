#pragma once

#include "game/screens/lobby/ui_main.h"
#include "game/ui/UIManager.h"

namespace velmora {

struct Packet_GameProgress;

/// The words that the tutorials are written in. Windows are looked up anew each time, since any may close between
/// two steps.
namespace TutorialSteps {

inline bool AtOnce() {
    return true;
}
/// The newest of its kind, which must be open.
template <class Window> Window& The() {
    return *UIManager::Latest<Window>();
}
template <class Window> bool IsOpen() {
    return static_cast<bool>(UIManager::Latest<Window>());
}
template <class Window> bool IsClosed() {
    return !IsOpen<Window>();
}
template <class Window> bool IsOnTop() {
    const Handle<Window> top = UIManager::Instance->GetLatestUI().template As<Window>();
    return top && top->Owner().IsActive();
}
template <ObjectHandle ui_main::*page> bool ShowsTab() {
    return IsOpen<ui_main>() && (The<ui_main>().*page)->IsActive();
}

/// Only this control takes taps, and the paw points at it or at `pointedAt`.
void LockTo(Handle<Component> control, ObjectHandle pointedAt = {});
void Unlock();

/// Its buttons can only be tapped while it shows.
void SelectBattleTab();
void LockToBattleButton();

Packet_GameProgress& Progress();

} // namespace TutorialSteps
} // namespace velmora
