/*
 * Checks how clips move objects and send signals, through an Animator, a Timeline and a bare
 * AnimationTrack. The Animator tests share a cat with a looping clip and a clip that ends; they
 * call Advance where an exact pose matters and run engine frames where events or time scale do.
 * Positions in the clips are offsets that are added to the place a bone has at rest. Signals are
 * gathered in one string, so that a single comparison covers their number and their order.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class SignalLog : public Component, public SignalReceiver {
public:
    std::string heard;

    void OnSignal(std::string_view name) override { heard += name; }
};

// Each time the clip stops, it sets the timeline back by its own duration, so time goes round in
// that stretch until released is set.
class RepeatingClip : public TimelineClip {
public:
    bool released = false;

    void OnClipStop(Timeline& timeline) override {
        if (!released)
            timeline.SetTime(timeline.GetTime() - duration);
    }
};

class AnimatorTest : public EngineTest {
protected:
    // The tail rests at height 5, which shows whether offsets are added or put in its place. The
    // ear track has no bone on this cat and must do no harm.
    ObjectHandle cat = Spawn(
        R"({"children": [{"name": "tail", "position": [0, 5, 0]}], "components": {"Animator": {"animations": {"clips": [
        {"name": "wag", "length": 1, "loop": true, "events": [{"time": 0, "name": "w"}],
         "tracks": [{"target": "tail", "property": "position", "blend": "linear", "keys": [[0, 0], [1, [4, 0, 0]]]},
                    {"target": "ear", "property": "position", "blend": "linear", "keys": [[0, 0], [1, [0, 0, 8]]]}]},
        {"name": "raise", "length": 0.5, "events": [{"time": 0.5, "name": "r"}],
         "tracks": [{"target": "tail", "property": "position", "keys": [[0, [0, 2, 0]]]}]}]}}}})");
    Handle<Animator> animator = cat->GetComponent<Animator>();
    ObjectHandle tail = cat->Find("tail");
};

TEST_F(AnimatorTest, MovesBonesFromTheirRestPoseAndBlendsStatesAndLayers) {
    // 1.25 wraps to 0.25 in the clip of length 1, and a quarter of the way to 4 is x = 1.
    animator->Advance(1.25f);
    EXPECT_EQ(tail->LocalPosition(), Vec3(1, 5, 0));
    animator->CrossFade("raise", 0.2f);
    animator->Advance(0.1f);
    // Halfway through the fade each clip counts half: x is 1 * 0.5 and y is 5 + 2 * 0.5. The clip
    // faded from stands still meanwhile; had it run on to 0.35, x would be 0.7.
    EXPECT_EQ(tail->LocalPosition(), Vec3(0.5f, 6, 0));

    animator->Play("wag", 0, 0.5f);
    animator->Play("raise", 1);
    animator->SetLayerWeight(1, 0.25f);
    // Advancing by 0 applies the pose without moving time. Layer 1 adds a quarter of its offset, 2
    // * 0.25, to the height and takes nothing from the x of layer 0.
    animator->Advance(0);
    EXPECT_EQ(tail->LocalPosition(), Vec3(2, 5.5f, 0));
}

TEST_F(AnimatorTest, BodiesOfOtherBuildsPlayOneSetEachWithTheBonesThatItHas) {
    const auto body = [&](std::string_view children) {
        const ObjectHandle made =
            Spawn(fmt::format(R"({{"children": [{}], "components": {{"Animator": {{}}}}}})", children));
        made->GetComponent<Animator>()->animations = animator->animations;
        return made;
    };
    const ObjectHandle earOnly = body(R"({"name": "ear", "position": [1, 0, 0]})");
    const ObjectHandle both = body(R"({"name": "ear"}, {"name": "tail"})");
    // At 0.5 the tail offset is x = 2 and the ear offset z = 4. Each body adds them to its own
    // rest pose, so the ear that rests at x = 1 ends at (1, 0, 4).
    for (const ObjectHandle& played : {cat, earOnly, both})
        played->GetComponent<Animator>()->Advance(0.5f);
    EXPECT_EQ(tail->LocalPosition(), Vec3(2, 5, 0));
    EXPECT_EQ(earOnly->Find("ear")->LocalPosition(), Vec3(1, 0, 4));
    EXPECT_EQ(both->Find("ear")->LocalPosition(), Vec3(0, 0, 4));
    EXPECT_EQ(both->Find("tail")->LocalPosition(), Vec3(2, 0, 0));

    // A bone that is gone is passed over.
    DestroyNow(both->Find("tail"));
    engine.RunFrames();
    both->GetComponent<Animator>()->Play("wag", 0, 0.75f);
    both->GetComponent<Animator>()->Advance(0);
    EXPECT_EQ(both->Find("ear")->LocalPosition(), Vec3(0, 0, 6));
}

TEST_F(AnimatorTest, SendsEachEventOnceARoundAndRestartsOnReactivation) {
    const Handle<SignalLog> log = cat->AddComponent<SignalLog>();
    // The event at 0 is sent at 0, 1 and 2 seconds, which gives three of "w". The clip "raise"
    // does not loop, so its event at the end comes once.
    engine.RunFor(2.5f);
    animator->Play("raise");
    engine.RunFor(1);
    EXPECT_EQ(log->heard, "wwwr");
    // Normalized time goes on past the end of a clip that does not loop: 1 second over a length of
    // 0.5 is 2.
    EXPECT_NEAR(animator->NormalizedTime(), 2, 0.01);

    cat->SetActive(false);
    cat->SetActive(true);
    // With time stopped, the frames that follow cannot move the clip, so the restart can be
    // compared with exactly 0.
    Time::SetScale(0);
    engine.RunFor(0.5f);
    EXPECT_EQ(animator->CurrentClip()->name, "wag");
    EXPECT_EQ(animator->NormalizedTime(), 0);
}

using TimelineTest = EngineTest;

TEST_F(TimelineTest, ASeekSkipsSignalsAndAClipCanHoldTimeInALoop) {
    const ObjectHandle stage =
        Spawn(R"({"children": [{"name": "star"}], "components": {"Timeline": {"clip": {"length": 5,
        "tracks": [{"target": "star", "property": "active", "keys": [[0, false], [4, true]]}],
        "events": [{"time": 0, "name": "a"}, {"time": 1, "name": "b"}, {"time": 2, "name": "c"}, {"time": 4, "name": "d"}, {"time": 5, "name": "e"}]}}}})");
    const Handle<SignalLog> log = stage->AddComponent<SignalLog>();
    const Handle<RepeatingClip> loop = stage->AddComponent<RepeatingClip>();
    loop->start = 3;
    const Handle<Timeline> timeline = stage->GetComponent<Timeline>();

    timeline->Play();
    engine.RunFor(0.5f);
    // Jumps from 0.5 to 2: "b" at 1 is passed over without being sent, while "c", exactly at the
    // target, is still heard.
    timeline->SetTime(2);
    // Ten seconds are twice the length of the timeline. Held in the loop from 3 on, it never gets
    // to 4, where "d" is sent and the star turns on.
    engine.RunFor(10);
    EXPECT_EQ(log->heard, "ac");
    EXPECT_FALSE(stage->Find("star")->IsActive());

    loop->released = true;
    engine.RunFor(3);
    EXPECT_EQ(log->heard, "acde");
    EXPECT_TRUE(stage->Find("star")->IsActive());
    EXPECT_FALSE(timeline->IsPlaying());
}

TEST(AnimationTrackTest, BoundsHoldEverySampleOfEachBlend) {
    // Steep slopes at the ends make a smooth track swing out past both of its values.
    const std::vector<AnimationTrack::Key> keys = {
        {0, Vec4(0), Vec4(6)}, {0.5f, Vec4(1, -2, 0, 0), Vec4(-6)}, {0.6f, Vec4(3), Vec4(0)}};
    for (const KeyBlend blend : {KeyBlend::smooth, KeyBlend::linear, KeyBlend::step}) {
        SCOPED_TRACE(EnumName(blend));
        const AnimationTrack track{.keys = keys, .blend = blend};
        const auto [least, greatest] = track.Bounds();
        // The samples begin before the first key and go on past the last one at 0.6, so the values
        // held outside the keys are covered as well.
        for (float time = -0.1f; time < 0.7f; time += 0.01f) {
            const Vec4 value = track.Sample(time);
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(value, least)) && glm::all(glm::lessThanEqual(value, greatest)))
                << time;
        }
        // In a cubic Hermite segment the two slope terms together weigh at most t * (1 - t), which
        // peaks at a quarter. A slope of 6 over 0.5 seconds thus adds at most 0.75, and the bound
        // is -2.75: an estimate on the wide side, not the true minimum. The other blends never
        // leave the key values.
        EXPECT_EQ(least.y, blend == KeyBlend::smooth ? -2 - 6 * 0.5f / 4 : -2);
    }
}

} // namespace
} // namespace engine
