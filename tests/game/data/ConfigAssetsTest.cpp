/*
 * Checks how configuration assets behave when they are missing, damaged or hold the same key
 * twice.
 */
#include "game/data/AnimationConfigData.h"
#include "game/data/GameConfigData.h"
#include "support/EngineTest.h"

#include <fstream>

namespace velmora {
namespace {

using ConfigAssetsTest = EngineTest;

TEST_F(ConfigAssetsTest, AMissingAssetGivesDefaults) {
    Resources::SetRoot(dataFolder.Path());
    const ExpectedLog warning("No instance of GameConfigData found, using default values");
    EXPECT_EQ(GameConfigData::Load().energyAddMinutes, 20);
}

TEST_F(ConfigAssetsTest, ADamagedAssetGivesDefaultsAndSaysWhy) {
    Resources::SetRoot(dataFolder.Path());
    for (const char* text : {"{\"energyAddMinutes\":", R"({"energyAddMinutes":"soon"})", "[]"}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it. The texts are cut short, of the wrong value type and of the wrong outer
        // type.
        std::ofstream(dataFolder / "GameConfigData.json") << text;
        const ExpectedLog warning("No instance of GameConfigData found, using default values: ");
        EXPECT_EQ(GameConfigData::Load().energyAddMinutes, 20) << text;
    }
}

TEST_F(ConfigAssetsTest, TheFirstCurveOfATypeWins) {
    AnimationConfigData config{.animationCurves = {{TweenType::EaseIn, Curve::Constant(1)}},
                               .animationValueCurves = {{TweenType::EaseIn, Curve::Constant(2)}}};
    // Both lists hold EaseIn: the 1 from animationCurves stays and the 2 is only reported.
    const ExpectedLog error("already contains key: EaseIn");
    config.Init();
    EXPECT_EQ(config[TweenType::EaseIn].Evaluate(0), 1);
    // EaseOut has no curve here, so the input comes back as it is.
    EXPECT_FLOAT_EQ(config[TweenType::EaseOut].Evaluate(0.25f), 0.25f);
}

} // namespace
} // namespace velmora
