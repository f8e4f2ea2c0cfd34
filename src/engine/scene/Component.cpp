/*
 * Keeps a component's running state in step with its enabled flag, its object's activity and its
 * own ending. SetEnabled and End both go through MatchRunningState, which calls OnEnable or
 * OnDisable only when the result flips. Create has to come first, because nothing runs until
 * created_ is set.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled)
        object_->NoteStructureChange();
    MatchRunningState();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (ending_ || !object_->IsActiveInHierarchy()) {
        Log::Error("{} cannot start a routine: \"{}\" is inactive", TypeName(typeid(*this)), object_->Path());
        return {};
    }
    const RoutineHandle started = RunningRoutine::Start(std::move(routine));
    std::erase(routines_, nullptr);
    routines_.push_back(started);
    // Its first stretch may have ended the component.
    if (ending_ || !object_->IsActiveInHierarchy())
        StopAllRoutines();
    return started;
}

void Component::StopRoutine(RoutineHandle routine) {
    if (routine)
        routine->Stop();
}

void Component::StopAllRoutines() {
    // The list is emptied before the loop, so a routine started or stopped meanwhile cannot
    // disturb the iteration.
    for (const RoutineHandle routine : std::exchange(routines_, {}))
        StopRoutine(routine);
}

void Component::Create() {
    if (created_ || ending_ || !object_->IsActiveInHierarchy())
        return;
    created_ = true;
    Guarded([this] { OnCreate(); });
}

void Component::MatchRunningState() {
    if (!object_->IsActiveInHierarchy())
        StopAllRoutines();
    const bool shouldRun = created_ && enabled_ && !ending_ && object_->IsActiveInHierarchy();
    if (running_ == shouldRun)
        return;
    // Set before the hook is called, so a hook that switches the component again compares against
    // the new state.
    running_ = shouldRun;
    if (running_)
        FrameLoop::Enlist(*this);
    Guarded([this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::End() {
    if (std::exchange(ending_, true))
        return;
    // With ending_ set this can only switch off, so OnDisable comes before OnDestroy.
    MatchRunningState();
    if (created_)
        Guarded([this] { OnDestroy(); });
    StopAllRoutines();
}

} // namespace engine
