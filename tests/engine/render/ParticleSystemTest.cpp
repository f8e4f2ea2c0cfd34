/*
 * Builds particle systems from JSON fields, advances them by engine frames or by hand, and checks
 * how many particles live. One test instead collects their quads in a shared DrawList and reads
 * back batches and texture coordinates.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static Handle<ParticleSystem> Make(const std::string& fields) {
        return Spawn(R"({"components": {"ParticleSystem": {)" + fields + "}}}")->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, ABurstPlaysOnceAndAgainAtEachActivation) {
    const Handle<ParticleSystem> system = Make(R"("bursts": [{"count": 7}], "lifetime": 0.5, "duration": 0.1)");
    for (int round = 0; round < 2; ++round) {
        // At 0.3 s the 7 particles are within their 0.5 s lifetime. At 0.6 s they are gone and the
        // 0.1 s duration is over, so playing ends until reactivation starts the next round.
        engine.RunFor(0.3f);
        EXPECT_EQ(system->ParticleCount(), 7);
        engine.RunFor(0.3f);
        EXPECT_FALSE(system->IsPlaying());
        system->Owner().SetActive(false);
        system->Owner().SetActive(true);
    }
}

TEST_F(ParticleSystemTest, OneLongStepByHandMatchesManyFramesAndPauses) {
    const std::string fields =
        R"("looping": true, "rate": 10, "bursts": [{"time": 0.5, "count": 3}], "lifetime": 1.52)";
    const Handle<ParticleSystem> framed = Make(fields), byHand = Make(fields);
    // Simulate leaves the system paused: the frames run next must not add to its 4.05 s.
    byHand->Simulate(4.05f);
    engine.RunFor(4.05f);
    // Particles born after 4.05 - 1.52 = 2.53 s still live: 15 from the rate, at 2.6 to 4.0 s, and
    // 3 from one burst.
    EXPECT_EQ(framed->ParticleCount(), 18);
    EXPECT_EQ(byHand->ParticleCount(), 18);

    byHand->Play();
    framed->Stop();
    // Two seconds outlast the 1.52 s lifetime, so the stopped system runs empty while the resumed
    // one keeps its steady 18.
    engine.RunFor(2);
    EXPECT_EQ(byHand->ParticleCount(), 18);
    EXPECT_EQ(framed->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, SystemsOfOneSheetShowTheirOwnPicturesInOneBatch) {
    const Handle<ParticleSystem> left = Make(R"("bursts": [{"count": 2}], "uv": [0, 0.5, 0.25, 1])");
    const Handle<ParticleSystem> right = Make(R"("bursts": [{"count": 1}], "uv": [0.25, 0.5, 0.5, 1])");
    engine.RunFor(0.05f);
    DrawList list;
    for (const Handle<ParticleSystem>& system : {left, right})
        system->AddQuads(list, kNoRotation, 1);

    ASSERT_EQ(list.Batches().size(), 1);
    // Three particles make three quads of four vertices. Quads 0 and 1 belong to the left system
    // because it is added first.
    ASSERT_EQ(list.Vertices().size(), 12);
    const auto corners = [&](size_t quad) {
        std::set<std::pair<float, float>> uvs;
        for (size_t i = quad * 4; i < quad * 4 + 4; ++i)
            uvs.emplace(list.Vertices()[i].uv.x, list.Vertices()[i].uv.y);
        return uvs;
    };
    const std::set<std::pair<float, float>> leftCell = {{0, 0.5f}, {0, 1}, {0.25f, 0.5f}, {0.25f, 1}};
    EXPECT_EQ(corners(0), leftCell);
    EXPECT_EQ(corners(1), leftCell);
    EXPECT_EQ(corners(2), (std::set<std::pair<float, float>>{{0.25f, 0.5f}, {0.25f, 1}, {0.5f, 0.5f}, {0.5f, 1}}));
}

TEST_F(ParticleSystemTest, OnlyUnscaledSystemsRunWhileTimeStandsStill) {
    Time::SetScale(0);
    const Handle<ParticleSystem> scaled = Make(R"("rate": 100)");
    const Handle<ParticleSystem> unscaled = Make(R"("rate": 100, "unscaledTime": true, "maxParticles": 20)");
    // At 100 a second, half a second would give 50 particles; maxParticles holds the count at 20.
    engine.RunFor(0.5f);
    EXPECT_EQ(scaled->ParticleCount(), 0);
    EXPECT_EQ(unscaled->ParticleCount(), 20);
}

} // namespace
} // namespace engine
