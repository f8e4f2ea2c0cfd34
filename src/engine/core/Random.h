#pragma once

#include <cstdint>

namespace engine {

/// The engine's random source, apart from the game's own generator. One seed repeats a whole run, so
/// every other generator takes its seed from here. Presentation that is skipped when nothing is drawn
/// must keep a generator of its own. Main thread only.
class Random {
public:
    static void Seed(uint64_t seed);

    static uint32_t Bits();
    /// In [0, 1).
    static float Value();
    static float Range(float min, float max);
    /// In [min, max); `min` when that is empty.
    static int Range(int min, int max);
};

} // namespace engine
