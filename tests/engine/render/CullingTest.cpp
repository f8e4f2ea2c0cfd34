#include "engine/core/Jobs.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/CullingStages.h"
#include "support/EngineTest.h"

#include <atomic>
#include <random>

namespace engine {
namespace {

/// Round monsters of three kinds with a head on a bone, outlined and casting shadows, in the shape of the battle's.
constexpr std::string_view kMonster = R"({"children": [{"name": "Head", "position": [0, 0.85, 0]}],
    "components": {"MeshRenderer": {"shadow": 0.6, "material": {"outline": 0.02}, "mesh": {"parts": [
        {"shape": "Sphere", "size": [1, 0.8, 0.9], "at": [0, 0.4, 0], "color": "BODY"},
        {"bone": "Head", "parts": [
            {"shape": "Sphere", "size": 0.75, "color": "#f0c090"},
            {"shape": "Cylinder", "top": 0, "size": [0.22, 0.4, 0.22], "at": [0.22, 0.4, 0], "mirror": true},
            {"shape": "Box", "round": 0.05, "size": [0.3, 0.12, 0.1], "at": [0, -0.1, 0.35], "color": "#803020"},
            {"shape": "Sphere", "size": 0.12, "at": [0.14, 0.06, 0.32], "mirror": true, "color": "#202020",
             "glow": true, "outline": false}]}]}}}})";

/// A battle's view of a crowd on the ground, with the monsters evenly spread around the middle as the bench spreads
/// them, each turned, sized and looking about at random.
class CullingTest : public EngineTest {
protected:
    CullingTest() : EngineTest(Display::Offscreen) {
        Spawn(R"({"position": [0, 16, -19], "rotation": [38, 0, 0], "components": {
            "Camera": {"backgroundColor": "#6090c0"}}})");
        Spawn(R"({"components": {"MeshRenderer": {"mesh": {"shape": "Quad", "size": 60, "color": "#80a060"}}}})");
    }

    ~CullingTest() override {
        CullingStages::beforeChunk = nullptr;
        Jobs::SetSingleThreaded(true);
    }

    void SpawnCrowd(int count) {
        std::mt19937 draw(11);
        std::uniform_real_distribution<float> turn(-180, 180), look(-25, 25), size(0.8f, 1.3f);
        std::vector<ObjectHandle> kinds;
        for (const std::string_view color : {"#e06040", "#9050c0", "#40a0d0"}) {
            std::string json(kMonster);
            json.replace(json.find("BODY"), 4, color);
            kinds.push_back(Templates::Parse(json, "test"));
        }
        for (int i = 0; i < count; ++i) {
            const float reach = 3 + 11 * std::sqrt(static_cast<float>(i) / static_cast<float>(count));
            const Vec3 place = Euler(0, 137.5f * static_cast<float>(i), 0) * kForward * reach;
            const ObjectHandle monster = Instantiate(kinds[i % kinds.size()], place, Euler(0, turn(draw), 0));
            monster->SetLocalScale(Vec3(size(draw)));
            monster->Child(0)->SetLocalRotation(Euler(look(draw), look(draw), 0));
        }
        for (const ObjectHandle& kind : kinds)
            DestroyNow(kind);
        engine.RunFrames();
    }

    static std::vector<uint8_t> Picture() {
        const std::shared_ptr<Texture> shot = Graphics::Screenshot();
        const std::span<const uint8_t> bytes = shot->Bytes();
        return {bytes.begin(), bytes.end()};
    }

    static std::vector<uint8_t> PictureWithoutCulling() {
        Graphics::leavesOutWhatCannotShow = false;
        std::vector<uint8_t> picture = Picture();
        Graphics::leavesOutWhatCannotShow = true;
        return picture;
    }

    /// How many bytes differ, for the message.
    static size_t Differences(const std::vector<uint8_t>& one, const std::vector<uint8_t>& other) {
        size_t count = one.size() > other.size() ? one.size() - other.size() : other.size() - one.size();
        for (size_t i = 0; i < std::min(one.size(), other.size()); ++i)
            count += one[i] != other[i];
        return count;
    }
};

// The culling's claim is that it changes nothing but the time: the same crowd draws the same to the byte without it.
TEST_F(CullingTest, CullingLeavesThePictureUnchanged) {
    std::atomic<size_t> chunks = 0;
    CullingStages::beforeChunk = [&](size_t) { ++chunks; };
    int drawn = 0;
    for (const int count : {100, 250}) {
        SpawnCrowd(count - drawn);
        drawn = count;
        const std::vector<uint8_t> culled = Picture(), whole = PictureWithoutCulling();
        EXPECT_GT(chunks.exchange(0), size_t(count) / CullingStages::kModelsPerChunk) << count;
        EXPECT_TRUE(culled == whole) << count << " monsters: " << Differences(culled, whole) << " bytes differ";
    }
}

// A culling that throws, at any stage and on one thread or many, is logged once; the frame is drawn whole, and the
// next one is culled again.
TEST_F(CullingTest, ACullThatThrowsLeavesTheFrameDrawn) {
    SpawnCrowd(40);
    const std::vector<uint8_t> whole = PictureWithoutCulling();
    for (const bool oneThread : {true, false}) {
        Jobs::SetSingleThreaded(oneThread);
        for (size_t stage = 0; stage < CullingStages::kStages; ++stage) {
            std::atomic<size_t> culled = 0;
            CullingStages::beforeChunk = [&](size_t at) {
                if (at == stage)
                    throw std::runtime_error("The culling broke");
            };
            {
                const ExpectedLog failure("The culling broke");
                EXPECT_TRUE(Picture() == whole) << "stage " << stage << (oneThread ? ", one thread" : "");
                EXPECT_EQ(failure.Count(), 1) << "stage " << stage;
            }
            CullingStages::beforeChunk = [&](size_t) { ++culled; };
            EXPECT_TRUE(Picture() == whole) << "stage " << stage << ", after";
            EXPECT_GT(culled, 0u) << "stage " << stage;
        }
    }
}

} // namespace
} // namespace engine
