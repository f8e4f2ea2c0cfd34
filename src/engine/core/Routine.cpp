/*
 * Runs coroutines piece by piece in step with the frames. Start lists a routine and runs it to its
 * first wait; ResumeAll then offers each listed one a step, which resumes it once WaitIsOver
 * agrees. Each co_await passes through await_transform, which stores the wait or the nested
 * routine in the promise. Exceptions climb from a nested routine to the one awaiting it, and at
 * the outermost reach Guarded. The list has no lock, so all of this belongs on one thread.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<std::unique_ptr<RunningRoutine>> runningRoutines;

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double kWaitTolerance = 1e-6;

} // namespace

Wait NextFrame() {
    return {};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::ScaledTime, Time::Now() + seconds - kWaitTolerance};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, Time::UnscaledNow() + seconds - kWaitTolerance};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Routine::Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old coroutine is destroyed on return, when this object already holds the new one. Moving
    // a routine onto itself keeps it.
    Routine replaced(std::exchange(frame_, std::exchange(other.frame_, nullptr)));
    return *this;
}

Routine::~Routine() {
    if (frame_)
        frame_.destroy();
}

void Routine::Step(bool atEndOfFrame) {
    // Resuming a finished coroutine is undefined, so that is tested first.
    if (IsDone() || !frame_.promise().WaitIsOver(atEndOfFrame))
        return;
    frame_.resume();
    if (frame_.promise().error)
        std::rethrow_exception(frame_.promise().error);
}

void Routine::promise_type::Awaiter::await_resume() const {
    // Destroys the finished nested routine, locals included, before the code after the co_await
    // goes on.
    promise->inner = {};
    // The error is cleared as it is thrown; otherwise Step would throw it again after the routine
    // had caught it.
    if (promise->error)
        std::rethrow_exception(std::exchange(promise->error, nullptr));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    // A wait begun in frame 7 cannot end before frame 8, even if ResumeAll runs later in frame 7.
    waitingSince = Time::FrameCount();
    return {this, wait.kind == Wait::Kind::Condition && wait.condition()};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine routine) {
    // An exception in this first step leaves through the co_await expression itself, before the
    // routine is stored.
    routine.Step();
    inner = std::move(routine);
    return {this, inner.IsDone()};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Handle<RunningRoutine> routine) {
    // Capturing by value is possible here because this is an ordinary function, not a co_await
    // expression.
    return await_transform(Until([routine] { return !routine; }));
}

bool Routine::promise_type::WaitIsOver(bool atEndOfFrame) {
    try {
        // While a nested routine is stored, it alone decides; this promise's own wait is left over
        // from earlier.
        if (inner.frame_) {
            inner.Step(atEndOfFrame);
            return inner.IsDone();
        }
        // The two passes are kept apart: only the end-of-frame pass ends an EndOfFrame wait, and
        // it ends no other. Coming before the frame test, this lets such a wait end in the frame
        // it began.
        if (atEndOfFrame || wait.kind == Wait::Kind::EndOfFrame)
            return atEndOfFrame && wait.kind == Wait::Kind::EndOfFrame;
        if (waitingSince == Time::FrameCount())
            return false;
        switch (wait.kind) {
        case Wait::Kind::ScaledTime: return Time::Now() >= wait.until;
        case Wait::Kind::RealTime: return Time::UnscaledNow() >= wait.until;
        case Wait::Kind::Condition: return wait.condition();
        default: return true;
        }
    } catch (...) {
        // The routine receives it where it waits.
        error = std::current_exception();
        // Counts as over, so that the routine is resumed and await_resume can throw.
        return true;
    }
}

void RunningRoutine::Stop() {
    // Only marks the routine, which may be the one now running; ResumeAll destroys it later.
    stopped_ = true;
    RetireHandles();
}

RoutineHandle RunningRoutine::Start(Routine routine) {
    RunningRoutine* started = runningRoutines.emplace_back(std::make_unique<RunningRoutine>(std::move(routine))).get();
    started->Resume(false);
    return started;
}

void RunningRoutine::ResumeAll(bool atEndOfFrame) {
    // Routines may start others meanwhile, which can move the vector, hence the index. The fixed
    // count leaves the new ones for the next pass.
    for (size_t i = 0, count = runningRoutines.size(); i < count; ++i)
        runningRoutines[i]->Resume(atEndOfFrame);

    // A routine's locals may start routines as they are destroyed, so the list is settled first.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    for (auto& routine : runningRoutines)
        if (routine->stopped_)
            ended.push_back(std::move(routine));
    std::erase(runningRoutines, nullptr);
}

void RunningRoutine::DropAll() {
    // The list is emptied before its routines are destroyed, so one started by their locals joins
    // the new list.
    std::exchange(runningRoutines, {});
}

void RunningRoutine::Resume(bool atEndOfFrame) {
    if (stopped_)
        return;
    Guarded([&] { routine_.Step(atEndOfFrame); });
    if (routine_.IsDone())
        Stop();
}

} // namespace engine
