#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

/// Calls the hooks of running components, in the order in which they were enabled, and carries out
/// what was put off until later in the frame. Engine strings these phases together.
class FrameLoop {
public:
    /// Calls back at the start of the next frame, on the main thread. Any thread may ask.
    static void Post(Action action);

    static void RunPosted();
    /// Fixed steps, first frames, updates, routines, late updates and animation.
    static void Simulate();
    static void DestroyCondemned();
    static void FinishFrame();
    static void Clear();

    static void Enlist(Component& component);
    static void EndNow(SceneObject& object);
    static void EndNow(Component& component);

private:
    static void Run(Hook hook);
};

} // namespace engine
