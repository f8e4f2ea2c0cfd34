/*
 * Casts rays and drops spheres onto colliders spawned from JSON, checking answers that can be
 * worked out by hand. Each test builds its own objects through the fixture and asks about them
 * without running a frame in between, so a moved or switched-off collider has to count at once.
 */
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, ARayHitsTheNearestColliderOfItsLayersWhereItIsNow) {
    const ObjectHandle box =
        Spawn(R"({"layer": 3, "position": [0, 0, 5], "scale": 2, "components": {"Collider": {}}})");
    const ObjectHandle ball =
        Spawn(R"({"layer": 4, "position": [0, 0, 9], "components": {"Collider": {"shape": "sphere"}}})");
    // The scaled box is 2 deep around z 5, so its near face lies at 5 - 1 = 4.
    EXPECT_NEAR(Physics::Raycast({}, 100).value().distance, 4, 0.01);
    // The mask takes layer 4 alone, so the ray passes through the box and meets the ball at 9 -
    // 0.5 = 8.5.
    EXPECT_NEAR(Physics::Raycast({}, 100, Layers::Bit(4)).value().distance, 8.5, 0.01);
    EXPECT_FALSE(Physics::Raycast({}, 3));
    // Centred on x 1.1 the box begins at 0.1, just beside the ray.
    box->SetPosition({1.1f, 0, 5});
    ball->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({}, 100));
}

TEST_F(PhysicsTest, AFallingSphereTouchesWhatLiesUnderIt) {
    const struct {
        const char* json;
        Vec2 touched;
        Vec2 missed;
    } cases[] = {
        {R"({"rotation": [0, 90, 0], "components": {"Collider": {"size": [2, 1, 10], "center": [0, 0, 5]}}})",
         {10.4f, 0},
         {5, 1.6f}},
        {R"({"rotation": [90, 0, 0], "components": {"Collider": {"shape": "capsule", "height": 8, "radius": 1}}})",
         {0, 4.4f},
         {1.6f, 0}},
        {R"({"scale": 3, "components": {"Collider": {"shape": "sphere", "radius": 1}}})", {3.4f, 0}, {2.6f, 2.6f}},
        {R"({"components": {"Collider": {"shape": "sector", "radius": 5, "angle": 90}}})", {3, 2.5f}, {3, 2}},
    };
    for (const auto& [json, touched, missed] : cases) {
        const Handle<Collider> collider = Spawn(json)->GetComponent<Collider>();
        // The pairs are x and z, a little within and beyond reach of the 0.5 radius. The sector's
        // edge runs along x = z: from (3, 2.5) it is 0.5 / √2 = 0.35 away, from (3, 2) it is 0.71.
        // The scaled ball reaches 3 + 0.5, and (2.6, 2.6) is 3.68 out, though a square around the
        // ball would take it.
        EXPECT_TRUE(collider->IsHitByFallingSphere({touched.x, 100, touched.y}, 0.5f)) << json;
        EXPECT_FALSE(collider->IsHitByFallingSphere({missed.x, 100, missed.y}, 0.5f)) << json;
    }
}

} // namespace
} // namespace engine
