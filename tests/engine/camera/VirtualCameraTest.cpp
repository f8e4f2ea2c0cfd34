/*
 * Checks how a CameraBrain steers the one real camera by the virtual cameras in the scene: which
 * of them it picks, how it blends and how it frames a group. CameraAt uses one number for both x
 * and field of view, so a blend can be read from either. The real camera is moved by engine
 * frames, so XAfter runs some before it reads the position.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/camera/TargetGroup.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class VirtualCameraTest : public EngineTest {
protected:
    static ObjectHandle CameraAt(float x, int priority = 10) {
        return Spawn(fmt::format(
            R"({{"position": [{0}, 0, 0], "components": {{"VirtualCamera": {{"priority": {1}, "fieldOfView": {0}}}}}}})",
            x, priority));
    }

    float XAfter(float seconds) {
        engine.RunFor(seconds);
        return real->Position().x;
    }

    ObjectHandle real = Spawn(R"({"components": {"Camera": {}, "CameraBrain": {"defaultBlend": {"seconds": 1}}}})");
};

TEST_F(VirtualCameraTest, ShowsTheHighestPriorityAndAmongEqualsTheNewest) {
    real->GetComponent<CameraBrain>()->defaultBlend.style = BlendStyle::Cut;
    CameraAt(10);
    const ObjectHandle newer = CameraAt(20);
    CameraAt(30, 9);
    EXPECT_EQ(XAfter(0.01f), 20);
    // With the newest gone, the older camera of priority 10 wins over the one at 30, which has
    // only 9.
    newer->SetActive(false);
    EXPECT_EQ(XAfter(0.01f), 10);
}

TEST_F(VirtualCameraTest, BlendsInRealTimeFromThePictureLastShown) {
    const ObjectHandle first = CameraAt(20);
    EXPECT_EQ(XAfter(0.01f), 20) << "the first camera is cut to";

    Time::SetScale(0);
    DestroyNow(first);
    CameraAt(60);
    // Half of the one-second blend from 20 to 60 is 40. The camera at 20 is destroyed by then and
    // time is stopped, and neither disturbs the blend.
    EXPECT_NEAR(XAfter(0.5f), 40, 0.1);
    EXPECT_NEAR(real->GetComponent<Camera>()->fieldOfView, 40, 0.1);

    CameraAt(10);
    EXPECT_NEAR(XAfter(0.01f), 40, 0.2) << "an interrupted blend does not jump";
    EXPECT_EQ(XAfter(1), 10);
}

TEST_F(VirtualCameraTest, FramesAWeightedGroupAndStaysWhenItsMembersAreGone) {
    const ObjectHandle rig = Spawn(R"({"children": [
        {"name": "near"}, {"name": "far", "position": [8, 0, 0]}, {"name": "foe", "position": [99, 0, 0]},
        {"name": "group", "components": {"TargetGroup": {"members": [
            {"target": "near", "weight": 3, "radius": 1}, {"target": "far"}, {"target": "foe", "weight": 0}]}}},
        {"rotation": [45, 0, 0], "components": {"VirtualCamera": {"follow": "group"}, "FramingTransposer":
            {"cameraDistance": 20, "damping": 1, "groupFramingSize": 0.5, "maximumFov": 90}}}]})");
    const Handle<Camera> camera = real->GetComponent<Camera>();

    // The centre is the weighted mean, (3 * 0 + 1 * 8) / 4 = 2; the foe has weight 0 and does not
    // pull.
    EXPECT_NEAR(XAfter(0.01f), 2, 1e-4);
    EXPECT_LT(Distance(camera->WorldToViewportPoint({2, 0, 0}), Vec3(0.5, 0.5, 20)), 1e-3);
    // -1 is the left edge of "near", its place 0 less its radius 1. It lies a quarter of the width
    // left of the middle.
    EXPECT_NEAR(camera->WorldToViewportPoint({-1, 0, 0}).x, 0.25, 1e-3) << "the group fills half of the width";

    // The centre jumps from 2 to 8, and damping makes the camera trail behind.
    DestroyNow(rig->Find("near"));
    EXPECT_LT(XAfter(0.1f), 6) << "damped";
    EXPECT_NEAR(XAfter(2), 8, 0.01);
    // What is left has no weight, so there is no mean to follow and the camera keeps its place.
    DestroyNow(rig->Find("far"));
    EXPECT_NEAR(XAfter(1), 8, 0.01);
}

} // namespace
} // namespace engine
