#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace velmora {

/// The game's seeded generator (Knuth's subtractive method). Game logic draws from the shared instance through the
/// static functions, which any thread may call; SetSeed makes the draws that follow repeatable.
class VLRandom {
public:
    static constexpr int32_t MBIG = 2147483647;
    static constexpr int32_t MSEED = 161803398;
    static constexpr int32_t MZ = 0;

    /// Seeds from the engine's random source, so that a seeded run of the engine repeats.
    VLRandom();
    explicit VLRandom(int32_t Seed);

    static VLRandom& Instance();
    static void SetSeed(int32_t seed);
    /// An empty range gives its bound; a reversed integer range throws.
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxExclusive);
    static float Rangefloat(float minInclusive, float maxExclusive) { return Range(minInclusive, maxExclusive); }
    static int Next(int maxValue);

    /// In [0, 1]: rounding to single precision reaches 1 about once in 34 million draws.
    float Sample();
    double NextDouble() { return Sample(); }
    /// In [0, MBIG).
    int Next();
    int Next(int minValue, int maxValue);
    int _Next(int maxValue);
    void NextBytes(std::span<uint8_t> buffer);
    float _Range(float minInclusive, float maxExclusive);
    float _Rangefloat(float minInclusive, float maxExclusive) { return _Range(minInclusive, maxExclusive); }

private:
    double LargeRangeSample();

    size_t inext_ = 0;
    size_t inextp_ = 21;
    /// Element 0 is not used.
    std::array<int32_t, 56> seedArray_{};
};

} // namespace velmora
