/*
 * Drives the helpers that spread work over frames by hand, with chosen time steps, and compares
 * what happened with an expected trace. Callbacks append a letter to a string and the loops add a
 * dot after an update, so the trace shows both the order and the update in which something ran.
 * Several tests let a callback clear or destroy the very object that is calling it. The pool and
 * the delays are checked through the engine's objects and frames.
 */
#include "engine/animation/Animator.h"
#include "game/data/AnimationConfigData.h"
#include "game/utility/AnimationListPlayer.h"
#include "game/utility/CoroutineHelper.h"
#include "game/utility/CustomActionQueue.h"
#include "game/utility/SimpleAnimationManager.h"
#include "game/utility/VLMiniObjectPool.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

class ActionQueue : public testing::Test {
protected:
    CustomActionData::Callback Mark(
        char mark, Action also = [] {}) {
        return [=, this](float) {
            // The mark is read from the closure after `also` has run, so the queue has to keep a
            // running callback alive even when `also` clears or destroys the queue.
            also();
            trace += mark;
            return true;
        };
    }

    /// The marks made until the queue is empty, with a dot after each update.
    std::string RunOut() {
        // The size limit ends the loop if the queue never reports that it is done.
        for (bool done = false; !done && trace.size() < 50; trace += '.')
            done = queue->Update(0.2f);
        return std::exchange(trace, "");
    }

    std::unique_ptr<CustomActionQueue> queue = std::make_unique<CustomActionQueue>("test");
    std::string trace;
};

TEST_F(ActionQueue, WaitsAroundItsCallbacksAndSpreadsImmediateSteps) {
    using enum CustomActionData::NextActionType;
    // Three updates of 0.2 s use up the 0.5 s, and a runs in the fourth. The fifth runs nothing, b
    // and c share the sixth, and d and e get one each.
    queue->Add("slow", 0.5f, 0.1f, Mark('a'), DoNextActionOnNextFrame);
    for (const char mark : {'b', 'c', 'd', 'e'})
        queue->AddSimple("quick", Mark(mark));
    EXPECT_ANY_THROW(queue->Add("endless", 0, 0, nullptr, OnProgress));
    EXPECT_EQ(RunOut(), "...a..bc.d.e.");
}

TEST_F(ActionQueue, LetsACallbackChangeTheQueue) {
    // The break ends the update before it can report an empty queue, which costs a second dot.
    // Clear, below, is done within the same update.
    queue->AddSimple("break", Mark('a', [&] { queue->SetBreakUpdateIfOnUpdate(); }));
    EXPECT_EQ(RunOut(), "a..");
    queue->AddSimple("clear", Mark('a', [&] { queue->Clear(); }));
    queue->AddSimple("dropped", Mark('b'));
    EXPECT_EQ(RunOut(), "a.");
    queue->AddSimple("replace", Mark('a', [&] {
                         queue->Clear();
                         queue->AddSimple("new", Mark('b'));
                     }));
    EXPECT_EQ(RunOut(), "a.b.");

    queue->AddSimple("close", Mark('a', [&] { queue.reset(); }));
    queue->AddSimple("orphan", Mark('b'));
    queue->AddSimple("orphan", Mark('c'));
    // Called directly because the callback leaves `queue` null, and RunOut might go on to update
    // it again.
    queue->Update(0);
    EXPECT_EQ(trace, "a");
}

using ClipList = EngineTest;

TEST_F(ClipList, StartsEachClipWhenTheLastHasHadItsTime) {
    AnimationListPlayer player;
    std::string trace;
    // With steps of 0.5 s, a has had its second at the second update. The negative time lets b
    // give way at the next one, and c ends at the fourth.
    player.PlayAnimations({{"a", 1}, {"b", -1}, {"c", 0.5f}}, [&](const std::string& name, float) { trace += name; });
    for (; player.IsPlaying(); trace += '.')
        player.Update(0.5f);
    EXPECT_EQ(trace, "a.b.c..");
}

TEST_F(ClipList, RestartsOnlyClipsThatDoNotLoop) {
    const auto ani = Spawn(R"({"components": {"Animator": {"animations": {"clips": [
        {"name": "idle", "loop": true}, {"name": "wave", "length": 2}]}}}})")
                         ->GetComponent<Animator>();
    AnimationListPlayer player;
    for (const auto& [name, timeAfterRepeat] : {std::pair{"idle", 0.75f}, {"wave", 0.f}}) {
        player.PlayAnimations(ani, {name, name}, 0.5f);
        // This moves the animator alone. The player's update then reaches the second entry of the
        // same name: idle stays at 0.75 because it loops, while wave goes back to 0.
        ani->Advance(0.75f);
        player.Update(1.5f);
        EXPECT_EQ(ani->CurrentClip()->name, name);
        EXPECT_FLOAT_EQ(ani->NormalizedTime(), timeAfterRepeat);
    }
}

class Tweens : public EngineTest {
protected:
    // The tweens look up their curve in this shared instance, so it is set before a tween starts.
    // A straight line makes the expected positions plain multiples of the time.
    Tweens() { AnimationConfigData::Instance().tweenTypeCurveDic[TweenType::Linear] = Curve::Linear(0, 0, 1, 1); }

    int Slide(float to, SimpleAnimationInfo::EndCallback onEnd) {
        return manager.Move(object, kZero, {to, 0, 0}, 1, TweenType::Linear, 0, 0, {}, onEnd);
    }

    SimpleAnimationManager manager;
    ObjectHandle object = SceneObject::Create("object");
    std::vector<bool> ends;
    SimpleAnimationInfo::EndCallback noteEnd = [this](bool completed) { ends.push_back(completed); };
};

TEST_F(Tweens, RunOutWithoutApplyingTheEndValue) {
    const int id = Slide(10, noteEnd);
    std::vector<float> path;
    while (manager.IsPlaying(id)) {
        // The first update shows the start, the next ones 10 * 0.3 = 3, then 6 and 9. The fifth
        // would be at 1.2 s, past the end, so the object stays at 9, and the tween stops playing
        // with the sixth.
        manager.Update(0.3f);
        path.push_back(std::round(object->Position().x));
    }
    EXPECT_THAT(path, testing::ElementsAre(0, 3, 6, 9, 9, 9));
    EXPECT_THAT(ends, testing::ElementsAre(true));
    EXPECT_TRUE(manager.animTimeScaled.empty());
}

TEST_F(Tweens, SkipLastToFirstAndEndSilentlyWithTheirObject) {
    // The braces start the tweens from left to right. Skipping goes backwards, so the end value of
    // the first, 1, is applied last and stays.
    manager.Skip({Slide(1, noteEnd), Slide(2, noteEnd)});
    EXPECT_EQ(object->Position().x, 1);
    const int orphan = Slide(3, noteEnd);
    DestroyNow(object);
    manager.Update(0.1f);
    EXPECT_FALSE(manager.IsPlaying(orphan));
    EXPECT_THAT(ends, testing::ElementsAre(false, false));
}

TEST_F(Tweens, SurviveBeingClearedByACallback) {
    Slide(1, [&](bool) { manager.Clear(); });
    Slide(2, noteEnd);
    // A tween needs further updates to end after its time is over, as the path above shows, so one
    // long step would not be enough to reach the callback.
    for (int i = 0; i < 4; ++i)
        manager.Update(2);
    EXPECT_TRUE(ends.empty());
}

using Delays = EngineTest;

TEST_F(Delays, CountFramesAndScaledTime) {
    std::string trace;
    // With time stopped, the delay in seconds (0.5f) must wait while those in frames (2, as an
    // int) go on. The type of the number picks between them.
    Time::SetScale(0);
    CoroutineHelper::Delay([&] { trace += 't'; }, 0.5f);
    CoroutineHelper::Delay([&] { trace += '2'; }, 2);
    CoroutineHelper::OnNextFrame([&] { trace += '1'; });
    CoroutineHelper::Delay([&] { trace += '0'; }, 0);
    EXPECT_EQ(trace, "0");
    engine.RunFrames();
    EXPECT_EQ(trace, "01");
    engine.RunFor(1);
    EXPECT_EQ(trace, "012");
    Time::SetScale(1);
    engine.RunFor(0.6f);
    EXPECT_EQ(trace, "012t");
}

using MiniPool = EngineTest;

TEST_F(MiniPool, GrowsOnDemandAndTakesItemsBack) {
    const ObjectHandle root = Spawn(R"({"name": "root", "children": [{"name": "icon", "active": false}]})");
    VLMiniObjectPool<VLMiniObjectPoolItem> pool;
    pool.SetItem(root->Child(0));
    pool.SetInitCount(1);
    pool.Init();
    const auto timed = pool.GetItem(), kept = pool.GetItem();
    const ObjectHandle holder = root->Find("pool_icon");
    EXPECT_EQ(holder->ChildCount(), 2);

    // Without its timer, this item stays out when the other is taken back, which happens after 2 s
    // and by 3 s. Its new parent shows later that a return moves it back under the holder.
    kept->useTimer = false;
    kept->obj->SetParent(root);
    pool.Update(2);
    EXPECT_TRUE(timed->obj->IsActive());
    pool.Update(1);
    EXPECT_FALSE(timed->obj->IsActive());
    EXPECT_TRUE(kept->isActive);

    kept->ReturnToPool();
    pool.Update(0);
    EXPECT_EQ(kept->obj->Parent(), holder);
    EXPECT_EQ(pool.GetItem(), timed);
}

} // namespace
} // namespace velmora
