/*
 * Loads meshes and MeshRenderer objects from JSON and checks the generated geometry by enclosed
 * volume and triangle count. Further tests cover a bone name that cannot be resolved and the
 * material instance each renderer hands out.
 */
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using MeshTest = EngineTest;

/// Positive only when the triangles close up and face outwards.
float VolumeOf(const Geometry& geometry) {
    float volume = 0;
    const auto corner = [&](size_t i) { return geometry.vertices[geometry.indices[i]].position; };
    // Each triangle spans a signed tetrahedron with the origin. On a closed surface the parts
    // beyond it cancel out, while a triangle wound the other way subtracts its share.
    for (size_t i = 0; i < geometry.indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST_F(MeshTest, EveryShapeIsClosedAndFacesOutwardsEvenWhenMirrored) {
    // Volumes follow from the extents: the torus is 4 wide with a tube 1 thick, so its ring has
    // radius 1.5 and its volume is 2π · 1.5 · π/4.
    const std::pair<std::string, float> shapes[] = {
        {R"("shape": "Sphere")", kPi / 6},
        {R"("shape": "Box", "size": [1, 2, 3])", 6},
        {R"("shape": "Box", "round": 0.5)", kPi / 6},
        {R"("shape": "Cylinder", "top": 0)", kPi / 12},
        {R"("shape": "Capsule", "size": [1, 2, 1])", kPi / 4 + kPi / 6},
        {R"("shape": "Torus", "hole": 0.5, "size": [4, 1, 4])", 2 * kPi * 1.5f * kPi / 4},
        {R"("shape": "Lathe", "points": [[0, 0], [1, 0], [1, 2], [0, 2]])", 2 * kPi},
        {R"("shape": "Prism", "points": [[0, 1], [1, -1], [-1, -1]])", 2},
        {R"("shape": "Tube", "points": [[0, 0, 0, 0.5], [0, 1, 0, 0.5]])", kPi / 4 + kPi / 6}};
    for (const auto& [fields, volume] : shapes) {
        // The offset from the origin makes a gap change the sum. Mirroring adds a second body,
        // hence twice the volume; with its winding left unflipped it would cancel the first.
        const Mesh mesh = FromJson<Mesh>(R"({"at": [3, 1, 2], "mirror": true, )" + fields + "}");
        EXPECT_NEAR(VolumeOf(mesh.GeometryFor(500)), 2 * volume, volume * 0.04f) << fields;
    }
}

TEST_F(MeshTest, DetailFollowsTheSizeOnScreen) {
    const Mesh mesh = FromJson<Mesh>(R"({"shape": "Sphere"})");
    EXPECT_LT(mesh.GeometryFor(16).indices.size() / 3, 100u);
    EXPECT_GT(mesh.GeometryFor(500).indices.size() / 3, 1000u);
}

TEST_F(MeshTest, AMissingBoneIsAnErrorOfTheTemplate) {
    const auto spawn = [] { Spawn(R"({"components": {"MeshRenderer": {"mesh": {"shape": "Box", "bone": "Tail"}}}})"); };
    EXPECT_THAT(spawn, testing::ThrowsMessage<std::exception>(testing::HasSubstr("Tail")));
}

TEST_F(MeshTest, EachCopyChangesAMaterialOfItsOwn) {
    const ObjectHandle first = Spawn(R"({"components": {"MeshRenderer": {"material": {"name": "Fur"}}}})");
    const ObjectHandle second = Instantiate(first);
    // Asking for the material creates the instance, and asking again must return that same one.
    const std::shared_ptr<Material> own = first->GetComponent<Renderer>()->GetMaterial();
    own->SetFloat("_progress", 1);
    EXPECT_EQ(own->name, "Fur (Instance)");
    EXPECT_EQ(first->GetComponent<Renderer>()->GetMaterial(), own);
    EXPECT_FALSE(second->GetComponent<Renderer>()->GetMaterial()->HasProperty("_progress"));
}

} // namespace
} // namespace engine
