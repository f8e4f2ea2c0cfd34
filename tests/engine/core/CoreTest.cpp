/*
 * Covers the engine's basic parts one at a time: rotation maths, curves, events, input and jobs on
 * threads. Input keeps global state, so its tests reset it first, and what is fed in shows only
 * after the next BeginFrame. The job tests rely on Join, or the end of ParallelFor, as the point
 * after which results written by other threads may be read.
 */
#include "engine/core/CellMap.h"
#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Input.h"
#include "engine/core/Jobs.h"
#include "support/ExpectedLog.h"

#include <gmock/gmock.h>

#include <atomic>
#include <climits>

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Math, EulerAnglesTurnTheRightWayAndReadBack) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    // At a pitch of 90 yaw and roll turn about the same axis, so many triples describe one
    // rotation; the last case expects the one with roll 0.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(300, 45, 350), Vec3(90, 30, 0)})
        EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 0.05f);
    EXPECT_NEAR(SignedAngle(kForward, -kRight, kUp), -90, 1e-3);
}

TEST(Math, DegenerateInputsGiveSoundResults) {
    EXPECT_EQ(Normalized(Vec3(1e-6f, 0, 0)), kZero);
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
    EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
    // Opposite directions have no single shortest arc between them; the result still has to be a
    // unit vector, here to one side.
    const Vec3 halfway = Slerp(kForward, -kForward, 0.5f);
    EXPECT_NEAR(std::abs(halfway.x), 1, 1e-5);
    // Halves go to the even neighbour, NaN becomes 0, and a value too large for an int stops at
    // INT_MAX.
    EXPECT_THAT((std::vector{RoundToInt(2.5), RoundToInt(3.5), RoundToInt(NAN), FloorToInt(1e30)}),
                ElementsAre(2, 4, 0, INT_MAX));
    constexpr float kTiniest = std::numeric_limits<float>::denorm_min();
    // Around 0 only a few of the tiniest floats count as equal, so 1e-30 is already different.
    // Around 1 the tolerance grows with the values: 1e-7 passes and 1e-5 does not.
    EXPECT_THAT((std::vector{Approximately(0, 0), Approximately(0, 3 * kTiniest), Approximately(0, 1e-30f),
                             Approximately(1, 1 + 1e-7f), Approximately(1, 1.00001f)}),
                ElementsAre(true, true, false, true, false));
}

TEST(Curve, InterpolatesAndWraps) {
    // Keys of two numbers are joined by straight lines, and without a wrap mode the last value is
    // held. Flat slopes give 3t² - 2t³, which is 0.15625 at 0.25. Loop takes 2.25 back to 0.25,
    // and PingPong takes 1.25 back to 0.75. Weighted slopes that lie on the straight line must
    // leave it straight.
    const struct {
        const char* json;
        float time;
        float expected;
    } cases[] = {
        {"[]", 1, 0},
        {"[[0, 0], [1, 2], [3, 0]]", 0.25f, 0.5f},
        {"[[0, 0], [1, 2], [3, 0]]", 2.5f, 0.5f},
        {"[[0, 0], [1, 2]]", 7, 2},
        {"[[0, 0, 0, 0], [1, 1, 0, 0]]", 0.25f, 0.15625f},
        {R"({"keys": [[0, 0], [1, 2]], "postWrap": "Loop"})", 2.25f, 0.5f},
        {R"({"keys": [[0, 0], [1, 2]], "postWrap": "PingPong"})", 1.25f, 1.5f},
        {R"([{"outTangent": 1, "outWeight": 0.9}, {"time": 1, "value": 1, "inTangent": 1}])", 0.3f, 0.3f},
    };
    for (const auto& [json, time, expected] : cases)
        EXPECT_NEAR(FromJson<Curve>(json).Evaluate(time), expected, 1e-5) << json;
    // Exactly at a key the key's own value comes back, without rounding error from the
    // neighbouring segments.
    EXPECT_EQ(FromJson<Curve>("[[0, 0.1, 3, 3], [0.7, 0.3, -2, 9], [1, 0]]").Evaluate(0.7f), 0.3f);
}

TEST(Event, AListenerMayChangeTheListWhileItIsCalled) {
    Event<int> event;
    std::vector<int> calls;
    event.Add([&](int value) {
        // The listener removes itself here and still uses its captures below, so the event must
        // keep it alive until it returns.
        event.Clear();
        event.Add([&](int) { calls.push_back(0); });
        calls.push_back(value);
    });
    event.Add([&](int value) { calls.push_back(-value); });
    event.Invoke(1);
    event.Invoke(2);
    // The first call still reaches the second listener, which was there when it began, but not the
    // one added meanwhile. The second call finds only that new one, which logs 0.
    EXPECT_THAT(calls, ElementsAre(1, -1, 0));
}

TEST(Input, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input::Reset();
    Input::FeedPress(0, {5, 5});
    Input::FeedRelease(0, {6, 5});
    // Press and release were both fed before this frame, and the release is held back for the next
    // one. Otherwise code that checks for a press once a frame would miss the tap.
    Input::BeginFrame();
    EXPECT_TRUE(Input::MousePressed());
    EXPECT_EQ(Input::MousePosition(), Vec2(5, 5));
    Input::BeginFrame();
    EXPECT_TRUE(Input::MouseReleased());
    Input::BeginFrame();
    EXPECT_TRUE(Input::Pointers().empty());
}

TEST(Input, TouchFingersTakeTheLowestFreeIdAndKeepItUntilTheyLift) {
    Input::Reset();
    const auto ids = [] {
        Input::BeginFrame();
        std::vector<std::pair<int, PointerPhase>> seen;
        for (const Pointer& pointer : Input::Pointers())
            seen.emplace_back(pointer.id, pointer.phase);
        return seen;
    };
    using enum PointerPhase;
    Input::FeedFinger(71, Began, {1, 1});
    Input::FeedFinger(42, Began, {2, 2});
    EXPECT_THAT(ids(), ElementsAre(std::pair(0, Began), std::pair(1, Began)));
    // The first finger lifts: the second stays pointer 1, and the next one down takes 0.
    Input::FeedFinger(71, Ended, {1, 1});
    Input::FeedFinger(42, Moved, {3, 2});
    // Finger 99 never began, so its movement makes no pointer.
    Input::FeedFinger(99, Moved, {5, 5});
    EXPECT_THAT(ids(), ElementsAre(std::pair(0, Ended), std::pair(1, Moved)));
    Input::FeedFinger(13, Began, {4, 4});
    // Pointers are listed in the order in which they came down, not by id. Finger 42 has had no
    // new event and counts as stationary.
    EXPECT_THAT(ids(), ElementsAre(std::pair(1, Stationary), std::pair(0, Began)));
    EXPECT_EQ(Input::MousePosition(), Vec2(4, 4));
}

TEST(Jobs, ThreadsFindEveryValueOfEveryCell) {
    CellMap<int> cells;
    cells.Reset(4);
    for (int value = 0; value < 3000; ++value)
        cells.Add(value % 1000 - 500, value);

    // Each index is written by the one thread that has its range, so the sums need no lock.
    std::vector<int> sums(1000);
    Jobs::ParallelFor(sums.size(), 16, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            cells.ForEach(static_cast<int>(i) - 500, [&](int value) { sums[i] += value; });
    });
    // Cell i - 500 holds i, i + 1000 and i + 2000, which add up to 3 * i + 3000.
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(sums[i], 3 * i + 3000);
}

TEST(Jobs, BackgroundWorkIsDoneByItsJoinAndWhatItThrowsReachesTheJoiner) {
    // Atomic because several ranges may add to it at once.
    std::atomic<int> sum = 0;
    BackgroundJob job(
        [&] { Jobs::ParallelFor(100, 8, [&](size_t begin, size_t end) { sum += static_cast<int>(end - begin); }); });
    job.Join();
    EXPECT_EQ(sum, 100);
    // Joining again is allowed and changes nothing.
    job.Join();

    BackgroundJob failing([] { throw std::runtime_error("no room"); });
    EXPECT_THROW(failing.Join(), std::runtime_error);
    // One that is never joined is waited for as it goes, and what it threw goes to the log.
    const ExpectedLog logged("no room");
    {
        const BackgroundJob forgotten([] { throw std::runtime_error("no room"); });
    }
}

} // namespace
} // namespace engine
