/*
 * Runs small coroutines on a component and records their progress as characters in one string,
 * whose order shows when each resumed. The fixture owns that string, so it outlives the component
 * that the routines run on.
 */
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class RoutineTest : public EngineTest {
protected:
    Routine Mark(Wait wait, char mark) {
        co_await std::move(wait);
        marks += mark;
    }

    Routine Nest() {
        marks += '(';
        // One routine is awaited directly, the next through the handle of a started one; both must
        // finish before the closing mark.
        co_await Mark(NextFrame(), 'a');
        co_await owner->StartRoutine(Mark(Seconds(0.1f), 'b'));
        marks += ')';
    }

    Routine Throw() {
        co_await NextFrame();
        Fail("hairball");
    }

    Routine AwaitThrow() {
        co_await Throw();
        marks += '!';
    }

    Routine DestroyOwnerAndGoOn() {
        co_await NextFrame();
        DestroyNow(owner->Object());
        // Destroying the owner does not cut off the running code: it goes on to its next wait and
        // is never resumed from there.
        marks += 'x';
        co_await Mark(NextFrame(), '!');
    }

    std::string marks;
    Handle<Component> owner = SceneObject::Create("owner")->AddComponent<Component>();
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndAwaitsOthers) {
    const RoutineHandle routine = owner->StartRoutine(Nest());
    EXPECT_EQ(marks, "(");
    // At 60 frames a second, 'a' comes in frame 1 and the 0.1 s wait takes about 6 more, so 'b' is
    // still due after 6 frames and there after 8.
    engine.RunFrames(6);
    EXPECT_EQ(marks, "(a");
    engine.RunFrames(2);
    EXPECT_EQ(marks, "(ab)");
    EXPECT_FALSE(routine);
}

TEST_F(RoutineTest, OnlyScaledWaitsStandStillAtTimeScaleZero) {
    Time::SetScale(0);
    owner->StartRoutine(Mark(Seconds(0.1f), 's'));
    owner->StartRoutine(Mark(RealSeconds(0.1f), 'r'));
    owner->StartRoutine(Mark(Until([&] { return marks.ends_with('r'); }), 'u'));
    owner->StartRoutine(Mark(EndOfFrame(), 'e'));
    owner->StartRoutine(Mark(NextFrame(), 'f'));
    engine.RunFor(1);
    // 'f' precedes 'e' although it started later, since the end of a frame comes after its
    // routines resume. 'u' waits for 'r', and 's' never comes.
    EXPECT_EQ(marks, "feru");
}

TEST_F(RoutineTest, EndsWhenStoppedDeactivatedOrDestroyed) {
    owner->StopRoutine(owner->StartRoutine(Mark(NextFrame(), '!')));
    engine.RunFrames();
    owner->StartRoutine(Mark(NextFrame(), '!'));
    // Deactivation ends the routine for good; reactivating does not resume it.
    owner->Object()->SetActive(false);
    owner->Object()->SetActive(true);
    owner->StartRoutine(DestroyOwnerAndGoOn());
    engine.RunFrames(3);
    EXPECT_EQ(marks, "x");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutinesThatAwaitItAndNoOthers) {
    const ExpectedLog expected("hairball");
    owner->StartRoutine(AwaitThrow());
    owner->StartRoutine(Mark(NextFrame(), 'a'));
    engine.RunFrames(3);
    EXPECT_EQ(marks, "a");
    // The exception passes through both nested routines but is logged once.
    EXPECT_EQ(expected.Count(), 1);
}

} // namespace
} // namespace engine
