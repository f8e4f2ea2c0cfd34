/*
 * Takes a point on the ground through the camera's conversions and back, in both projections, and
 * checks that they agree with its matrices. Another test captures a picture where there is no
 * graphics device.
 */
#include "engine/render/Camera.h"

#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ConversionsAgreeWithTheMatricesAndWithEachOther) {
    const Handle<Camera> camera =
        Spawn(R"({"position": [1, 9, -7], "rotation": [50, 10, 0], "components": {"Camera": {}}})")
            ->GetComponent<Camera>();
    const Vec3 point(2.5f, 0, 1);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4(point, 1);
        // Dividing by w gives -1 to 1, and halving and adding 0.5 gives the viewport's 0 to 1:
        // -0.5 becomes 0.25.
        EXPECT_LT(Distance(Vec2(camera->WorldToViewportPoint(point)), Vec2(clip) / clip.w / 2.f + 0.5f), 1e-4f);

        const Vec3 onScreen = camera->WorldToScreenPoint(point);
        EXPECT_LT(Distance(camera->ScreenToWorldPoint(onScreen), point), 1e-3f);
        const Ray ray = camera->ScreenPointToRay(onScreen);
        // The point has y 0, so the ray is followed down to the ground: from a height of 9,
        // falling 0.5 per unit, that is 18 units along.
        EXPECT_LT(Distance(ray.At(-ray.origin.y / ray.direction.y), point), 1e-2f);
    }
}

TEST_F(CameraTest, CaptureWithoutADeviceGivesTheBackground) {
    const ObjectHandle object = Spawn(R"({"components": {"Camera": {"backgroundColor": "#ff0000"}}})");
    // The last pixel of a picture 4 wide and 6 high, so the whole of it has to be there.
    EXPECT_EQ(object->GetComponent<Camera>()->Capture({4, 6})->GetPixel(3, 5), (Color{1, 0, 0, 1}));
}

} // namespace
} // namespace engine
