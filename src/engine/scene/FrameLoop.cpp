/*
 * Holds one list of component handles for each hook and runs the phases of a frame over them.
 * Enlist fills the lists when a component starts running; Run walks one list, calls the hook and
 * drops members that have stopped. Destroy only queues, and DestroyCondemned later ends what is
 * due. Just the posted actions are guarded by a mutex; the hook lists and the destruction queue
 * have no lock.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/core/FrameTimes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <mutex>
#include <utility>

namespace engine {
namespace {

constexpr size_t kHookCount = static_cast<size_t>(Hook::Count);
// Run indexes this by the value of Hook, so the order must match the enum.
constexpr std::array<void (Component::*)(), kHookCount> kHookFunctions{&Component::OnFirstFrame,
                                                                       &Component::OnFixedStep, &Component::OnUpdate,
                                                                       &Component::OnLateUpdate, &Component::OnAnimate};

struct Condemned {
    ObjectHandle object;
    Handle<Component> component;
    double due = 0;
};

std::array<std::vector<Handle<Component>>, kHookCount> hookLists;
std::vector<Condemned> condemned;
std::mutex postedMutex;
std::vector<Action> posted;

// Taking the whole list under the lock lets the actions run outside it, so an action may itself
// call Post without deadlock; what it posts waits for the next RunPosted.
std::vector<Action> TakePosted() {
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

} // namespace

void FrameLoop::Post(Action action) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(action));
}

void FrameLoop::RunPosted() {
    for (const Action& action : TakePosted())
        Guarded(action);
}

void FrameLoop::Simulate() {
    {
        const FrameTimes::Measure measure(FrameTimes::Simulation);
        while (Time::NextFixedStep())
            Run(Hook::FixedStep);
        Run(Hook::Update);
        RunningRoutine::ResumeAll(false);
        Run(Hook::LateUpdate);
    }
    const FrameTimes::Measure measure(FrameTimes::Animation);
    Run(Hook::Animate);
}

void FrameLoop::DestroyCondemned() {
    // Destruction hooks may condemn more, which go in the same pass.
    std::vector<Condemned> waiting;
    for (size_t i = 0; i < condemned.size(); ++i) {
        // A copy, because hooks run by DestroyNow may push to condemned and reallocate it.
        const Condemned entry = condemned[i];
        // With a delay of 2 asked for at time 10, the entry is kept until Now() reaches 12. A
        // component's entry has no object, so it never waits.
        if (entry.object && entry.due > Time::Now()) {
            waiting.push_back(entry);
        } else {
            DestroyNow(entry.object);
            DestroyNow(entry.component);
        }
    }
    condemned = std::move(waiting);
}

void FrameLoop::FinishFrame() {
    RunningRoutine::ResumeAll(true);
    SceneObject::FreeDestroyed();
}

void FrameLoop::Clear() {
    RunningRoutine::DropAll();
    TakePosted();
    SceneObject::FreeDestroyed();
    hookLists = {};
    condemned.clear();
}

// Adds the component only to lists that do not hold it yet: with hooks_ 5 (FirstFrame and Update)
// and listed_ 4, it joins just the FirstFrame list.
void FrameLoop::Enlist(Component& component) {
    for (size_t hook = 0; hook < kHookCount; ++hook)
        if (component.hooks_ & ~component.listed_ & 1 << hook)
            hookLists[hook].push_back(&component);
    component.listed_ = component.hooks_;
}

void FrameLoop::EndNow(SceneObject& object) {
    object.End();
}

void FrameLoop::EndNow(Component& component) {
    component.object_->Remove(component);
}

void FrameLoop::Run(Hook hook) {
    const bool once = hook == Hook::FirstFrame;
    if (!once)
        Run(Hook::FirstFrame);

    const auto index = static_cast<size_t>(hook);
    const auto others = static_cast<uint8_t>(~(1 << index));
    std::vector<Handle<Component>>& list = hookLists[index];
    // Components enabled meanwhile wait for the next pass, except for their first frame.
    for (size_t i = 0, count = list.size(); i < (once ? list.size() : count); ++i) {
        Component* component = list[i].Get();
        if (!component)
            continue;
        // Stopped components leave the list here rather than when disabled, so one that is
        // switched off and on between two passes keeps its place and is not listed twice.
        if (once || !component->running_) {
            component->listed_ &= others;
            list[i] = {};
        }
        // The FirstFrame bit stays set until that hook has been called, which holds back the other
        // hooks of a component re-enabled in the middle of a pass.
        const bool awaitsFirstFrame = component->hooks_ & 1 << static_cast<int>(Hook::FirstFrame);
        if (!component->running_ || awaitsFirstFrame != once)
            continue;
        // Cleared before the call, so a first frame that throws or toggles the component is still
        // not repeated.
        if (once)
            component->hooks_ &= others;
        Guarded([&] { (component->*kHookFunctions[index])(); });
    }
    // Places are only emptied during the loop, since erasing there would shift the indexes.
    std::erase(list, nullptr);
}

void Destroy(ObjectHandle object, float delay) {
    condemned.push_back({object, {}, Time::Now() + delay});
}

void Destroy(Handle<Component> component) {
    condemned.push_back({{}, component});
}

void DestroyNow(ObjectHandle object) {
    if (object)
        FrameLoop::EndNow(*object);
}

void DestroyNow(Handle<Component> component) {
    if (component)
        FrameLoop::EndNow(*component);
}

} // namespace engine
