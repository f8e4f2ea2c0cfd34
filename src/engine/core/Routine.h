#pragma once

#include "engine/core/Handle.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class RunningRoutine;

/// What a routine waits for: `co_await NextFrame();`.
struct Wait {
    enum class Kind { Frame, ScaledTime, RealTime, Condition, EndOfFrame };

    Kind kind = Kind::Frame;
    double until = 0;
    std::function<bool()> condition{};
};

Wait NextFrame();
Wait Seconds(float seconds);
/// Goes on at time scale 0.
Wait RealSeconds(float seconds);
/// Does not wait at all when the condition already holds. Inside a `co_await` expression the lambda
/// must capture by reference only: GCC 12 destroys other captures twice.
Wait Until(std::function<bool()> condition);
/// After this frame has been drawn.
Wait EndOfFrame();

/// A coroutine that spreads its work over frames. It does nothing until a component starts it or
/// another routine awaits it; then it runs at once to its first wait. It may await a Wait, another
/// Routine (whose exception it then receives) or the handle of a started one. Take arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool IsDone() const { return !frame_ || frame_.done(); }
    /// Runs to the next wait if the present one is over; rethrows what ended the routine.
    void Step(bool atEndOfFrame = false);

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

struct Routine::promise_type {
    struct Awaiter {
        promise_type* promise;
        bool ready;

        bool await_ready() const { return ready; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Awaiter await_transform(Wait next);
    Awaiter await_transform(Routine routine);
    Awaiter await_transform(Handle<RunningRoutine> routine);

    bool WaitIsOver(bool atEndOfFrame);

    Wait wait;
    int64_t waitingSince = -1;
    Routine inner;
    std::exception_ptr error;
};

/// A started routine. Its handle tests true until it ends or is stopped.
class RunningRoutine : public Handled {
public:
    explicit RunningRoutine(Routine routine) : routine_(std::move(routine)) {}

    /// A routine that stops itself runs on to its next wait.
    void Stop();

    /// Game code starts routines through a component, which stops them when it ends.
    static Handle<RunningRoutine> Start(Routine routine);
    static void ResumeAll(bool atEndOfFrame);
    static void DropAll();

private:
    void Resume(bool atEndOfFrame);

    Routine routine_;
    bool stopped_ = false;
};

using RoutineHandle = Handle<RunningRoutine>;

} // namespace engine
