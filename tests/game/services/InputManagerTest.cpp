/*
 * Drives the input manager and the touch feedback with fed mouse, finger and button events, then
 * checks locks, touches, picking and on-screen hints. Events are only queued by the feed calls;
 * the touches are read after the engine has run frames, and a released touch stays readable for
 * the frame of its release. The input lock is static state, so each lock set here holds until the
 * next call that changes it. Most geometry is checked in screen pixels.
 */
#include "MainSceneTest.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Rectangle.h"
#include "game/services/TouchFeedback.h"

namespace velmora {
namespace {

using InputManagerTest = MainSceneTest;

// The right button is mirrored through this point: (100, 200) becomes (2 * 270 - 100, 2 * 480 -
// 200) = (440, 760).
constexpr Vec2 kScreenMiddle{270, 480};

TEST_F(InputManagerTest, AOneFrameLockEndsInTheLockLastAskedFor) {
    InputManager::InputLock(InputLockType::PreventAll);
    EXPECT_FALSE(EventSystem::Current());
    // Pushing sets the current lock aside and starts without one, so the event system is back
    // until the pop restores PreventAll. Each pop needs its push: the second one finds nothing to
    // restore and throws.
    InputManager::PushInputLock();
    EXPECT_TRUE(EventSystem::Current());
    InputManager::PopInputLock();
    EXPECT_FALSE(EventSystem::Current());
    EXPECT_ANY_THROW(InputManager::PopInputLock());

    // The lock before this is still PreventAll. ExceptUI is asked for while the one-frame lock is
    // on, so it has to wait, and the repeated one-frame lock must not overwrite it: the revert
    // ends in ExceptUI, not in either PreventAll.
    InputManager::PreventAllInputThisFrame();
    InputManager::InputLock(InputLockType::ExceptUI);
    InputManager::PreventAllInputThisFrame();
    EXPECT_FALSE(EventSystem::Current());
    InputManager::RevertPreventAllThisFrame();
    EXPECT_TRUE(EventSystem::Current());
    EXPECT_EQ(InputManager::currentInputLock.inputLockType, InputLockType::ExceptUI);
}

TEST_F(InputManagerTest, TellsClicksFromDragsAndMirrorsTheRightButton) {
    // The limit is a physical length, so the distance goes from centimetres through inches (2.54)
    // to pixels by the dpi. It lies between 0.4 and 0.6 cm.
    for (const auto& [centimetres, isClick] : {std::pair{0.4f, true}, {0.6f, false}}) {
        Swipe(kScreenMiddle, kScreenMiddle + Vec2(centimetres / 2.54f * Screen::dpi, 0));
        EXPECT_EQ(Require(input->touch0).isClick, isClick);
        engine.RunFrames();
        EXPECT_EQ(input->touchCount, 0);
    }

    // The pointer moves without a press, so the first touch stays empty while the second exists. A
    // touchCount of 1 therefore doesn't mean that touch0 is set.
    Input::FeedMove(0, {100, 200});
    Input::FeedSecondButton(true);
    engine.RunFrames();
    EXPECT_TRUE(input->touchCount == 1 && !input->touch0);
    EXPECT_EQ(input->touches[1].position, Vec2(440, 760));
}

TEST_F(InputManagerTest, TheFirstTwoFingersOfATouchScreenAreTheTwoTouches) {
    using enum PointerPhase;
    // Touches go by the order of landing, not by finger id: 7 becomes the first, 3 the second, and
    // 5 comes too late to count.
    Input::FeedFinger(7, Began, {100, 200});
    Input::FeedFinger(3, Began, {300, 400});
    Input::FeedFinger(5, Began, {50, 50});
    engine.RunFrames();
    EXPECT_EQ(input->touchCount, 2);
    EXPECT_EQ(Require(input->touch0).position, Vec2(100, 200));
    // A finger drives the second touch where it is, not mirrored like the right button.
    Input::FeedFinger(3, Moved, {320, 400});
    engine.RunFrames();
    EXPECT_EQ(input->touches[1].position, Vec2(320, 400));
    EXPECT_EQ(input->touches[1].phase, Moved);
    for (const int64_t finger : {7, 3, 5})
        Input::FeedFinger(finger, Ended, {});
    // One frame shows the fingers as ended, the next drops them.
    engine.RunFrames(2);
    EXPECT_EQ(input->touchCount, 0);
}

TEST_F(InputManagerTest, PicksOnlyWhatTheLockAndTheInterfaceLeaveFree) {
    const auto box = [](const char* layer) {
        // The doubled braces are for fmt, which turns them into the single braces of the JSON.
        return Spawn(fmt::format(R"({{"layer": "{}", "scale": 5, "components": {{"Collider": {{}}}}}})", layer));
    };
    const ObjectHandle unit = box("Unit");
    const ObjectHandle facility = box("Facility");
    // Taps the middle under the given lock and tells whether the unit and the facility were hit,
    // in that order. Both boxes lie under that point, so a single tap can pick both.
    const auto picked = [&](InputLockType lock, ObjectHandle except = {}) {
        InputManager::InputLock(lock, except);
        Swipe(kScreenMiddle, kScreenMiddle);
        return std::pair(input->touch0->touchedUnitAtBegin == unit, input->touch0->touchedFacilityAtBegin == facility);
    };
    EXPECT_EQ(picked(InputLockType::None), std::pair(true, true));
    EXPECT_EQ(picked(InputLockType::ExceptUI), std::pair(false, false));
    EXPECT_EQ(picked(InputLockType::ExceptFacility, facility), std::pair(false, true));
    // The exception covers facilities only: naming a unit frees neither the unit nor the facility.
    EXPECT_EQ(picked(InputLockType::ExceptFacility, unit), std::pair(false, false));

    // An image in front takes the tap, so nothing behind it is picked even without a lock.
    Spawn(R"({"components": {"Rectangle": {}, "Canvas": {}, "Raycaster": {}, "Image": {}}})");
    EXPECT_EQ(picked(InputLockType::None), std::pair(false, false));
}

TEST_F(InputManagerTest, TouchEffectsAreLimitedAndEndInRealTime) {
    const auto shown = [] {
        return std::ranges::count_if(TouchFeedback::Instance->canvasObj->Children(), &SceneObject::IsActive);
    };
    // Game time stands still, so the effects can only end by real time. Eleven presses show ten
    // effects, still there after 0.9 s and gone by 1.1 s.
    Time::SetScale(0);
    for (int finger = 0; finger < 11; ++finger)
        Input::FeedPress(finger, kScreenMiddle);
    engine.RunFor(0.9f);
    EXPECT_EQ(shown(), 10);
    engine.RunFor(0.2f);
    EXPECT_EQ(shown(), 0);
}

TEST_F(InputManagerTest, ThePawPointsAtAThingUntilItDisappears) {
    const Handle<TouchFeedback> feedback = TouchFeedback::Instance;
    const ObjectHandle thing = Spawn(R"({"position": [4, 0, 3]})");
    const ObjectHandle paw = feedback->ShowPawAlarmOnWorldObject(TouchFeedback::PawAlarmType::Circle, thing, true);
    feedback->SetAutoHideOnTrackObjDisabled(thing);
    engine.RunFrames(2);
    EXPECT_TRUE(feedback->ShownPawAlarm() == paw);
    // The paw's position is in screen pixels, so it compares directly with the thing's projection
    // by the game camera.
    EXPECT_LT(Distance(Vec2(paw->Position()), Vec2(camera->gameCamera->WorldToScreenPoint(thing->Position()))), 0.5);
    EXPECT_FALSE(InputManager::IsOverUI(paw->Position())) << "it must let the tap through";

    // Destroying the tracked object counts as disabling it, and one frame is enough for the paw to
    // notice.
    DestroyNow(thing);
    engine.RunFrames();
    EXPECT_FALSE(feedback->ShownPawAlarm());
}

TEST_F(InputManagerTest, TheCircleLightsTheWholeOfAControlAndThePawLeavesItInSight) {
    const ObjectHandle canvas = Spawn(R"({
      "components": {"Rectangle": {}, "Canvas": {}, "CanvasScaler": {}},
      "children": [
        {"name": "wide", "components": {"Rectangle": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "size": [800, 120], "position": [0, -300]}}},
        {"name": "small", "components": {"Rectangle": {"anchorMin": [0, 1], "anchorMax": [0, 1], "size": [60, 60], "position": [100, -200]}}},
        {"name": "low", "components": {"Rectangle": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "size": [500, 180], "position": [0, 200]}}}
      ]})");
    const Handle<TouchFeedback> feedback = TouchFeedback::Instance;
    const ObjectHandle circle = feedback->canvasPawAlarmObj->Find("code_obj_alarm_circle");
    // Both references serve for the whole loop, because showing the alarm again moves this same
    // circle to the next control.
    const Rectangle& hole = Require(Rectangle::On(*circle->Find("hole")));
    const Rectangle& paw = Require(Rectangle::On(*circle->Find("reach/arm/pat/paw")));
    const Area screen{{}, Vec2(Screen::size)};
    // On this screen a unit is half a pixel, and the circle's own hole is 256 units.
    for (const auto& [name, litPixels] :
         {std::pair{"wide", Vec2(400, 128)}, {"small", Vec2(128, 128)}, {"low", Vec2(250, 128)}}) {
        // The hole takes the larger of control and circle on each axis. "wide" is 800 by 120
        // units, or 400 by 60 pixels, and lights 400 by 128; "small" is 30 by 30 pixels and lights
        // 128 by 128.
        feedback->ShowPawAlarmOnUIObject(TouchFeedback::PawAlarmType::Circle, canvas->Find(name), true);
        engine.RunFrames(2);
        const Area control = Require(Rectangle::On(*canvas->Find(name))).ScreenArea();
        EXPECT_LT(Distance(hole.ScreenArea().Center(), control.Center()), 0.5) << name;
        EXPECT_LT(Distance(hole.ScreenArea().Size(), litPixels), 0.5) << name;
        // The paw points from beside the control, so that what the control says stays readable.
        EXPECT_TRUE(control.Overlap(paw.ScreenArea()).IsEmpty()) << name;
        // The overlap equals the paw's own area only if no part of it is off the screen.
        EXPECT_EQ(screen.Overlap(paw.ScreenArea()), paw.ScreenArea()) << name;
    }
}

} // namespace
} // namespace velmora
