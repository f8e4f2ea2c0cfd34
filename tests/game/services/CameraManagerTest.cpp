/*
 * Runs the camera manager in the main scene and judges it by what the picture shows, mostly the
 * ground point at its centre. Battle modes need a battle, so most tests go through Enter, which
 * registers one, sets the mode and lets the view settle. Input is then fed as touches, swipes or
 * wheel notches, and frames are run before measuring. The tests cover mode changes, cameras that
 * come and go with a scene, following, framing, panning, zooming, shaking, orbiting and
 * post-processing.
 */
#include "MainSceneTest.h"
#include "engine/core/Files.h"
#include "engine/render/PostProcess.h"
#include "engine/ui/EventSystem.h"
#include "game/services/CameraFraming.h"
#include "game/services/Ground.h"
#include "game/services/VelmoraManager.h"

namespace velmora {
namespace {

class CameraManagerTest : public MainSceneTest {
protected:
    void Enter(CameraModeType mode, ObjectHandle target = {}) {
        // The battle must be registered first, since without one the camera stays in Normal.
        camera->SetBattleOnlyMode(true, battle, StageType::tower);
        camera->SetCameraMode(mode, target);
        // Leaving Normal blocks input for the frame; lifting that lets a test feed touches
        // straight after Enter.
        InputManager::RevertPreventAllThisFrame();
        engine.RunFor(1);
    }

    /// The point of the ground in the middle of the picture.
    Vec3 Centre() const { return Ground::PointOn({camera->Owner().Position(), camera->Owner().Forward()}); }

    /// The camera only compares battles, so any address stands for one.
    const Battle* battle = reinterpret_cast<const Battle*>(this);
};

TEST_F(CameraManagerTest, ModesNeedABattleAndABattleHoldsTheCamera) {
    // No battle is registered yet, so the request is refused.
    camera->SetCameraMode(CameraModeType::Battle);
    EXPECT_EQ(camera->cameraModeType, CameraModeType::Normal);

    // A lobby stage puts the camera into BattleLobby by itself, and the request for Normal below
    // is refused as long as the battle holds it.
    camera->SetBattleOnlyMode(true, battle, StageType::lobby);
    EXPECT_FALSE(EventSystem::Current()) << "leaving Normal swallows the frame's input";
    camera->SetCameraMode(CameraModeType::Normal);
    EXPECT_EQ(camera->cameraModeType, CameraModeType::BattleLobby);

    camera->SetCameraMode(CameraModeType::BattleStart);
    camera->SetBattleOnlyMode(false);
    EXPECT_EQ(camera->cameraModeType, CameraModeType::Normal);
    EXPECT_EQ(camera->Brain()->defaultBlend.style, BlendStyle::Cut) << "the blend is that of the mode being left";
}

TEST_F(CameraManagerTest, TakesTheCamerasOfASceneAndOutlivesThem) {
    // The scene brings a camera of its own, which must be removed, and a virtual camera at x = 7
    // that looks straight down, so the centre of the picture must also come to x = 7.
    WriteFile(dataFolder / "Scenes/arena.json", R"({"children": [{"name": "CameraGroup", "children": [
        {"name": "own", "components": {"Camera": {}, "PostProcess": {"profile": {"sharpen": 0.9}}}},
        {"name": "battle_lobby", "position": [7, 40, 0], "rotation": [90, 0, 0], "components": {"VirtualCamera": {},
            "Animator": {"animations": {"clips": [{"name": "intro", "length": 2}]}}}}]}]})");
    Resources::SetRoot(dataFolder.Path());
    Scenes::Load("arena");
    engine.RunFrames(2);
    camera->OverrideVirtualCamObject("arena");
    EXPECT_FALSE(Scenes::FindObject("own"));
    Enter(CameraModeType::BattleLobby);
    EXPECT_NEAR(Centre().x, 7, 0.01);
    // Enter has already run one second, so this makes 2.1 and passes the end of the two-second
    // clip.
    engine.RunFor(1.1f);
    EXPECT_EQ(camera->cameraModeType, CameraModeType::Battle) << "the animation's end hands over";

    Enter(CameraModeType::BattleLobby);
    // The scene is unloaded while its camera is in use. The swipe and the mode change after it
    // must cope with that, and the view must return to the main scene's own camera at x = 0.
    Scenes::Unload("arena");
    Swipe({100, 100}, {200, 200});
    camera->SetBattleOnlyMode(false);
    engine.RunFor(1);
    EXPECT_NEAR(Centre().x, 0, 0.01);
}

TEST_F(CameraManagerTest, TheBattleCameraFollowsTheSquadAndIgnoresEnemies) {
    const ObjectHandle leader = Spawn(R"({"position": [5, 0, 2]})");
    const ObjectHandle stranger = Spawn(R"({"position": [-30, 0, 0]})");
    Enter(CameraModeType::Battle);
    // The stranger is listed as an enemy and again as a player with the last flag off; neither
    // entry may draw the view toward x = -30.
    camera->OnBattleUnitListChanged(
        battle, {{leader, TeamType::player}, {stranger, TeamType::enemy}, {stranger, TeamType::player, 1, false}});
    engine.RunFor(0.1f);
    EXPECT_LT(Centre().x, 2) << "it glides";
    leader->SetPosition({9, 0, -4});
    engine.RunFor(2);
    EXPECT_LT(Distance(Centre(), leader->Position()), 0.05);
}

TEST_F(CameraManagerTest, AFramedBodyIsHeldBesideTheSquadAsItsPartsShowAndHide) {
    const ObjectHandle leader = Spawn(R"({"position": [0, 0, 0]})");
    // A body beside the squad whose parts take turns to show, as a weapon drawn or put away: its outline stays, but
    // its parts come in another order.
    const ObjectHandle body = Spawn(R"({"position": [-11, 0, 0], "children": [
        {"name": "drawn", "position": [2, 1, 0], "components": {"MeshRenderer": {"mesh": {"shape": "Box"}}}},
        {"name": "trunk", "position": [-2, 1, 0], "components": {"MeshRenderer": {"mesh": {"shape": "Box"}}}},
        {"name": "put away", "position": [2, 1, 0], "active": false,
         "components": {"MeshRenderer": {"mesh": {"shape": "Box"}}}}]})");
    Enter(CameraModeType::Battle);
    camera->OnBattleUnitListChanged(battle, {{leader, TeamType::player}});
    const auto framing = std::make_shared<CameraFraming>();
    framing->framed = body;
    framing->squad = {leader};
    camera->Frame(battle, framing);
    engine.RunFor(2);
    // Measured once the glide is over. The leader stands at 0 and the body at -11, so a negative x
    // shows the lean.
    const float held = Centre().x;
    EXPECT_LT(held, -1) << "the view leans toward the body";

    // The two parts share a position, so swapping them keeps the outline the same. Just one frame
    // follows, which would expose a sudden jump.
    body->Find("drawn")->SetActive(false);
    body->Find("put away")->SetActive(true);
    engine.RunFrames();
    EXPECT_NEAR(Centre().x, held, 0.5) << "a part that shows is no leap to follow";
}

TEST_F(CameraManagerTest, PanningKeepsTheGroundUnderTheFingerWithinItsLimits) {
    camera->SetCameraPanLimitData({}, true);
    Enter(CameraModeType::BattlePan);
    const auto groundAt = [&](Vec2 pixel) { return Ground::PointOn(camera->gameCamera->ScreenPointToRay(pixel)); };
    const Vec3 touched = groundAt({400, 300});
    Swipe({400, 300}, {100, 500});
    EXPECT_LT(Distance(groundAt({100, 500}), touched), 0.01);

    // With input locked the same swipe must move nothing, so the ground point found before is
    // still under that pixel.
    InputManager::InputLock(InputLockType::PreventAll);
    Swipe({400, 300}, {100, 500});
    EXPECT_LT(Distance(groundAt({100, 500}), touched), 0.01);

    InputManager::InputLock(InputLockType::None);
    // The drag goes far beyond the limit. The centre stops at xMax while the swipe lasts, then
    // moves back by more than boundBackDistance within a second.
    Swipe({500, 480}, {-5000, 480});
    EXPECT_NEAR(Centre().x, camera->cameraPanLimit.xMax, 0.01);
    engine.RunFor(1);
    EXPECT_LT(Centre().x, camera->cameraPanLimit.xMax - camera->cameraPanLimit.boundBackDistance) << "it bounces back";
}

TEST_F(CameraManagerTest, TheWheelZoomsByStepsBetweenTheLimits) {
    Enter(CameraModeType::BattleLobby);
    // One notch is worth 8 and the range is 30 to 80. From 50, one notch gives 42; nine would give
    // -30 and stop at 30; one back gives 38; twenty back would give 198 and stop at 80.
    for (const auto& [notches, distance] : {std::pair{1.f, 42}, {9, 30}, {-1, 38}, {-20, 80}}) {
        Input::FeedWheel(notches);
        engine.RunFor(0.6f);
        EXPECT_NEAR(camera->GetZoomDistance(), distance, 0.05);
    }
}

TEST_F(CameraManagerTest, SpreadingTwoFingersZoomsIn) {
    Enter(CameraModeType::BattleLobby);
    // The second button stands in for another finger, so one pointer can make a pinch. Spreading
    // ends at 30, the near limit of the wheel test.
    Input::FeedSecondButton(true);
    Input::FeedPress(0, {200, 400});
    Input::FeedMove(0, {150, 400});
    engine.RunFor(0.7f);
    EXPECT_NEAR(camera->GetZoomDistance(), 30, 0.05);
}

TEST_F(CameraManagerTest, AFittedPinchKeepsTheGroundUnderTheFingers) {
    const ExpectedLog start("start ");
    Enter(CameraModeType::BattlePan);
    // The component is switched off so that the test itself decides when the zoom step runs: once
    // to take the fingers' start, once after the move.
    camera->SetEnabled(false);
    const auto groundAt = [&](Vec2 pixel) { return Ground::PointOn(camera->gameCamera->ScreenPointToRay(pixel)); };
    const Vec3 touched = groundAt({200, 480});
    Input::FeedPress(0, {200, 480});
    Input::FeedPress(1, {340, 480});
    engine.RunFrames();
    camera->UpdateCameraZoom2();
    // The gap between the fingers grows from 140 to 240 pixels, and the ground first touched must
    // follow finger 0 to its new place.
    Input::FeedMove(0, {100, 480});
    engine.RunFrames();
    camera->UpdateCameraZoom2();
    engine.RunFrames();
    EXPECT_LT(Distance(groundAt({100, 480}), touched), 0.01);
}

TEST_F(CameraManagerTest, AGlideArrivesOrEndsQuietlyWithItsCameraAndAShakeSettles) {
    Enter(CameraModeType::BattlePan);
    const ObjectHandle label = Spawn(R"({"components": {"Billboard": {}}})");
    camera->MoveToObjectPos({3, 0, 4}, kZero, 45);
    engine.RunFor(1.1f);
    EXPECT_LT(Distance(Centre(), {3, 0, 4}), 0.01);
    EXPECT_LT(Distance(label->Forward(), camera->Owner().Forward()), 0.001);

    const Vec3 rest = camera->Owner().Position();
    // The curve falls from 1 to 0 over half a second, so after 0.6 seconds the camera must be back
    // at rest with no offset left.
    camera->ShakeCam(1, 0.5f, Curve::Linear(0, 1, 1, 0));
    engine.RunFrames();
    EXPECT_NE(camera->Owner().Position(), rest);
    engine.RunFor(0.6f);
    EXPECT_LT(Distance(camera->Owner().Position(), rest), 0.001);

    camera->MoveToObjectPos(kZero, kZero, 45);
    // The virtual camera is destroyed while the glide toward it has only begun; the frames that
    // follow must run on without it.
    Destroy(camera->GetVCamObject(CameraModeType::BattlePan)->obj);
    engine.RunFor(1);
}

TEST_F(CameraManagerTest, AnOrbitStopsAtTheSteepestPitchAndEasesBack) {
    const auto pitch = [&] { return EulerAngles(camera->Owner().Rotation()).x; };
    Enter(CameraModeType::NormalFollowFocus, Spawn("{}"));
    // The long drag would tilt further, but the pitch stops at 80 and then eases back to just
    // under 79 once released.
    Swipe({270, 900}, {270, 100});
    EXPECT_NEAR(pitch(), 80, 0.01);
    engine.RunFor(1);
    EXPECT_THAT(pitch(), testing::AllOf(testing::Gt(78.5), testing::Le(79)));
}

TEST_F(CameraManagerTest, PostProcessingFollowsTheSettingsAndRestsBehindAWindow) {
    const Handle<PostProcess> post = camera->Owner().GetComponent<PostProcess>();
    VelmoraManager::settings.SetGraphicSettingMenu(GraphicSettingType::Low);
    EXPECT_FALSE(post->IsEnabled());
    VelmoraManager::settings.SetGraphicSettingMenu(GraphicSettingType::Best);
    EXPECT_TRUE(post->IsEnabled() && post->bloom && !post->depthOfField);

    const LayerMask seen = camera->gameCamera->cullingMask;
    // A mask of 0 also puts post-processing to rest, and reverting must bring back both the saved
    // mask and the effect.
    camera->ChangeCullingMask(0);
    EXPECT_TRUE(camera->IsCullingMaskZero() && !post->IsEnabled());
    camera->RevertCullingMask();
    EXPECT_TRUE(camera->gameCamera->cullingMask == seen && post->IsEnabled());
}

} // namespace
} // namespace velmora
