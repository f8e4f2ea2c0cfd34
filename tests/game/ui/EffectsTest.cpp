/*
 * Runs tweens and effects frame by frame and compares where they stand at chosen moments with
 * values worked out by hand. Run moves the engine on, and the objects are then read directly. The
 * fixture initialises AnimationConfigData before any object is spawned.
 */
#include "engine/ui/CanvasGroup.h"
#include "game/data/AnimationConfigData.h"
#include "game/services/effects/TweenCanvasGroupAlpha.h"
#include "game/services/effects/TweenRotation.h"
#include "game/services/effects/TweenScale.h"
#include "game/ui/effects/BezierCurves.h"
#include "game/ui/effects/UIEffectMatchDamage.h"
#include "support/game/TablesTest.h"

namespace velmora {
namespace {

class EffectsTest : public TablesTest {
protected:
    EffectsTest() { AnimationConfigData::Instance().Init(); }

    void Run(float seconds) {
        // A power of two is exact in floating point, so 0.25 seconds are 16 frames with no
        // remainder that would add another.
        constexpr float kFrame = 1 / 64.f;
        for (; seconds > 0; seconds -= kFrame)
            engine.Frame(kFrame);
    }
};

TEST_F(EffectsTest, AScaleTweenStandsStillInAPauseUnlessItIsUnscaled) {
    const ObjectHandle object = Spawn(R"({"components": {"TweenScale": {"tweenType": "Linear", "time": 1}}})");
    const Handle<TweenScale> tween = object->GetComponent<TweenScale>();
    int finishes = 0;
    tween->onFinish = [&] { ++finishes; };
    Time::SetScale(0);
    Run(0.5f);
    // Half a second of frames at time scale 0 leaves the tween at its starting scale of 0.8.
    EXPECT_FLOAT_EQ(object->LocalScale().x, 0.8f);
    tween->unscaledTime = true;
    Run(1.5f);
    EXPECT_EQ(object->LocalScale(), kOne);

    // The argument makes it run backwards: a quarter of the way from 1 to 0.8 is 1 - 0.25 * 0.2 =
    // 0.95.
    tween->Restart(true);
    Run(0.25f);
    EXPECT_FLOAT_EQ(object->LocalScale().x, 0.95f);
    Run(1);
    EXPECT_TRUE(tween->isFinish);
    // The tween has run forwards and backwards by now, but the two runs together call onFinish
    // once.
    EXPECT_EQ(finishes, 1);
}

TEST_F(EffectsTest, AFadeToNothingDeactivatesItsObjectUnlessItTurnsBack) {
    const ObjectHandle object =
        Spawn(R"({"components": {"TweenCanvasGroupAlpha": {"tweenType": "Linear", "from": 1}}})");
    Run(1);
    EXPECT_FALSE(object->IsActive());

    const auto fade = object->GetComponent<TweenCanvasGroupAlpha>();
    // The first fade left the object inactive, so it is switched on again before the next one
    // plays.
    object->SetActive(true);
    fade->Restart(false);
    Run(0.25f);
    // Turning back midway makes the fade end at alpha 1, and an end in that direction must leave
    // the object active.
    fade->ChangeReverse();
    Run(1);
    EXPECT_TRUE(object->IsActive());
    EXPECT_EQ(object->GetComponent<CanvasGroup>()->alpha, 1);
}

TEST_F(EffectsTest, AWobbleReturnsToWhereItStartedHoweverOftenItIsPlayed) {
    const ObjectHandle object = Spawn(R"({"rotation": [0, 0, 30], "components":
        {"TweenRotation": {"tweenType": "Linear", "amplitude": [0, 0, 10], "time": 1, "loop": true}}})");
    const auto wobble = object->GetComponent<TweenRotation>();
    for (int i = 0; i < 2; ++i) {
        wobble->Play();
        Run(1.25f);
        // After 1.25 turns of the loop the wobble is at its peak, 30 + 10 = 40. The second Play
        // begins while the object is there; taking that as its new base would lead to 50.
        EXPECT_NEAR(EulerAngles(object->LocalRotation()).z, 40, 0.01f);
    }
    wobble->Stop();
    EXPECT_NEAR(EulerAngles(object->LocalRotation()).z, 30, 0.01f);
}

TEST_F(EffectsTest, AnOvershootingTurnStopsAtItsEnd) {
    AnimationConfigData& config = AnimationConfigData::Instance();
    // The configuration is shared with the other tests, so a copy is kept and put back at the end.
    const AnimationConfigData before = config;
    // The curve climbs to 1.5 at its end, which would carry the turn to 60 degrees unless it is
    // held at 40.
    config.animationCurves = {{TweenType::Test5, Curve::Linear(0, 0, 1, 1.5f)}};
    config.Init();
    const ObjectHandle object = Spawn(R"({"components":
        {"TweenRotation": {"tweenType": "Test5", "to": [0, 0, 40], "time": 1, "playOnAwake": true}}})");
    float widest = 0;
    for (int step = 0; step < 60; ++step) {
        Run(1 / 64.f);
        // The largest angle of all frames is kept, so even a brief overshoot would show.
        // Unchecked, the 60 frames would reach about 56 degrees.
        widest = std::max(widest, EulerAngles(object->LocalRotation()).z);
    }
    EXPECT_NEAR(widest, 40, 0.01f);
    config = before;
}

TEST_F(EffectsTest, AnEffectFliesAlongItsOwnAxes) {
    const ObjectHandle object =
        Spawn(R"({"rotation": [0, 0, 90], "components": {"EffectTweenPosition": {"addPosition": [0, 1, 0]}}})");
    Run(2);
    // A quarter turn about z maps the object's own up axis (0, 1, 0) to (-1, 0, 0).
    EXPECT_NEAR(Distance(object->Position(), Vec3(-1, 0, 0)), 0, 1e-5f);
}

TEST_F(EffectsTest, AChainOfCurvesTracesItsSegmentsInOrder) {
    const auto chain = SceneObject::Create("chain")->AddComponent<BezierCurves>();
    // Seven points make two cubic segments that share the fourth point. Halfway along the first, x
    // is (3 * 8 + 8) / 8 = 4 and y is (3 * 8 + 3 * 8) / 8 = 6.
    chain->points = {{0, 0, 0}, {0, 8, 0}, {8, 8, 0}, {8, 0, 0}, {9, 0, 0}, {10, 0, 0}, {11, 0, 0}};
    EXPECT_EQ(chain->Evaluate(0.5f), Vec3(4, 6, 0));
    EXPECT_EQ(chain->Evaluate(1.5f), Vec3(9.5f, 0, 0));
    // At 2 there is no third segment to enter, so the end of the last one must be returned.
    EXPECT_EQ(chain->Evaluate(2), Vec3(11, 0, 0));
}

TEST_F(EffectsTest, ADamageNumberSwingsAwayAndShowsOnArrival) {
    UIEffectMatchDamage effect(Instantiate(Templates::Load("UI/0_world/ui_effect_match_damage")), {},
                               MatchEffectSize::M, 12345);
    int arrivals = 0;
    effect.OnFinish = [&] { ++arrivals; };
    effect.StartRunner(kZero, {100, 0, 0}, 1);
    Run(0.25f);
    // The target lies at x = 100, so a negative x early on shows that the number first swings the
    // other way.
    EXPECT_LT(effect.code_obj_curve_runner->Position().x, 0);
    EXPECT_TRUE(effect.code_obj_hp_adjust_FX_M->IsActive() && !effect.code_text_damage->IsRunning());

    Run(1);
    EXPECT_NEAR(effect.code_obj_curve_runner->Position().x, 100, 0.01f);
    EXPECT_TRUE(effect.code_obj_hit_FX_M->IsActive() && effect.code_text_damage->IsRunning());
    EXPECT_EQ(effect.code_text_damage->text, "12345");
    EXPECT_EQ(arrivals, 1);
}

} // namespace
} // namespace velmora
