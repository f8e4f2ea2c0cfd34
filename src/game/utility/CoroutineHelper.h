#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// Runs a callback later, for code that has no component of its own. Its object belongs to the active scene, so
/// callbacks that are still waiting go with that scene.
class CoroutineHelper : public Component {
public:
    static Handle<CoroutineHelper> instance();

    static void OnNextFrame(Action action) { Delay(std::move(action), 1); }
    /// At once when `frames` is not positive.
    static void Delay(Action action, int frames);
    /// After scaled seconds.
    static void Delay(Action action, float time);

    static Routine AfterFrame(Action action, int frame);
    static Routine AfterTime(Action action, float time);

private:
    static inline Handle<CoroutineHelper> instance_;
};

} // namespace velmora
