/*
 * Starts callbacks as coroutines on one shared component, which is created on first use and again
 * whenever its handle has become empty.
 */
#include "game/utility/CoroutineHelper.h"

namespace velmora {

Handle<CoroutineHelper> CoroutineHelper::instance() {
    if (!instance_)
        instance_ = SceneObject::Create("CoroutineHelper")->AddComponent<CoroutineHelper>();
    return instance_;
}

void CoroutineHelper::Delay(Action action, int frames) {
    instance()->StartRoutine(AfterFrame(std::move(action), frames));
}
// The argument's type picks the overload: 1 waits one frame, 1.0f one second.
void CoroutineHelper::Delay(Action action, float time) {
    instance()->StartRoutine(AfterTime(std::move(action), time));
}

Routine CoroutineHelper::AfterFrame(Action action, int frame) {
    for (; frame > 0; --frame)
        co_await NextFrame();
    action();
}

Routine CoroutineHelper::AfterTime(Action action, float time) {
    co_await Seconds(time);
    action();
}

} // namespace velmora
