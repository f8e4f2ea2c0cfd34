/*
 * Builds a list of number pairs, converts it to floats under the clock, and then times four
 * arithmetic passes over it. Each pass logs its duration together with the sum it produced.
 */
#include "game/screens/developer/TestCode2.h"

#include "engine/scene/Templates.h"
#include "game/utility/Format.h"

#include <chrono>

namespace velmora {

ENGINE_COMPONENT(TestCode2);

namespace {

template <class Step> void LogTimeOf(const std::string& name, Step step) {
    const auto start = std::chrono::steady_clock::now();
    // Logging this result keeps the work observable, so the optimizer cannot simply drop the loop
    // being timed.
    const float checksum = step();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    Log::Info(Format("{0} Time: {1:F3} ms | Checksum: {2}", name, elapsed.count(), checksum));
}

void TimeFloatArithmetic(const std::string& label) {
    Log::Info("== {} Test: with Cast Timing ==", label);
    std::vector<std::pair<int, int>> whole;
    // The first number starts at 1 and the second runs through 0 to 99: 250 gives the pair (250,
    // 50).
    for (int i = 1; i <= TestCode2::Iterations; ++i)
        whole.emplace_back(i, i % 100);

    std::vector<std::pair<float, float>> real;
    LogTimeOf(label + " Casting", [&] {
        real.assign(whole.begin(), whole.end());
        return 0.f;
    });
    const auto timeSum = [&](const char* name, auto term) {
        LogTimeOf(name, [&] {
            float sum = 0;
            for (const auto& [first, second] : real)
                sum += term(first, second);
            return sum;
        });
    };
    timeSum("Multiplication", std::multiplies());
    // The second is divided by the first, so (250, 50) adds 0.2.
    timeSum("Division", [](float first, float second) { return first != 0 ? second / first : 0; });
    timeSum("Addition", std::plus());
    timeSum("Subtraction", std::minus());
}

} // namespace

void TestCode2::OnFirstFrame() {
    Log::Info("Performance Comparison: float vs float (Fix16)\n");
    TimeFloatArithmetic("float");
    TimeFloatArithmetic("Float");
}

} // namespace velmora
