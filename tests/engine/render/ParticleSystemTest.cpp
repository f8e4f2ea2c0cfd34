#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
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
    byHand->Simulate(4.05f);
    engine.RunFor(4.05f);
    EXPECT_EQ(framed->ParticleCount(), 18);
    EXPECT_EQ(byHand->ParticleCount(), 18);

    byHand->Play();
    framed->Stop();
    engine.RunFor(2);
    EXPECT_EQ(byHand->ParticleCount(), 18);
    EXPECT_EQ(framed->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, OnlyUnscaledSystemsRunWhileTimeStandsStill) {
    Time::SetScale(0);
    const Handle<ParticleSystem> scaled = Make(R"("rate": 100)");
    const Handle<ParticleSystem> unscaled = Make(R"("rate": 100, "unscaledTime": true, "maxParticles": 20)");
    engine.RunFor(0.5f);
    EXPECT_EQ(scaled->ParticleCount(), 0);
    EXPECT_EQ(unscaled->ParticleCount(), 20);
}

} // namespace
} // namespace engine
