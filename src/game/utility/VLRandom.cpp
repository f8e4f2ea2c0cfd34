/*
 * Fills a table of 55 numbers from the seed, then draws by subtracting from one entry another that
 * lies 21 places ahead, cyclically, and stores the result in the table. Whole numbers, fractions
 * and bytes all derive from that raw draw. The static draws hold one mutex around the shared
 * instance; the member draws take no lock, so they can call one another.
 */
#include "game/utility/VLRandom.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "engine/core/Random.h"

namespace velmora {
namespace {

std::mutex sharedRandomMutex;

/// a - b in wrapping 32-bit arithmetic, lifted by MBIG when negative.
int32_t LiftedDifference(int32_t a, int32_t b) {
    // Subtracting in 64 bits avoids signed overflow, and the cast wraps. For 5 and 9 the result is
    // -4, lifted to 2147483643.
    const auto difference = static_cast<int32_t>(int64_t{a} - b);
    return difference < 0 ? difference + VLRandom::MBIG : difference;
}

} // namespace

VLRandom::VLRandom() : VLRandom(engine::Random::Range(0, MBIG)) {}

VLRandom::VLRandom(int32_t Seed) {
    // The absolute value of INT32_MIN does not fit in 32 bits. Seeds 7 and -7 give the same
    // sequence.
    int32_t mj = MSEED - (Seed == INT32_MIN ? MBIG : std::abs(Seed));
    int32_t mk = 1;
    seedArray_[55] = mj;
    for (size_t i = 1; i < 55; ++i) {
        // As 21 and 55 share no factor, this fills each slot from 1 to 54 once: 21, 42, 8 and so
        // on.
        const int32_t stored = seedArray_[21 * i % 55] = mk;
        mk = LiftedDifference(mj, mk);
        mj = stored;
    }
    for (int pass = 0; pass < 4; ++pass) {
        // The order matters: from i = 25 on, the partner is an entry this pass has already
        // changed.
        for (size_t i = 1; i <= 55; ++i)
            seedArray_[i] = LiftedDifference(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
    }
}

VLRandom& VLRandom::Instance() {
    static VLRandom instance;
    return instance;
}

void VLRandom::SetSeed(int32_t seed) {
    Instance() = VLRandom(seed);
}

int VLRandom::Range(int minInclusive, int maxExclusive) {
    const std::scoped_lock lock(sharedRandomMutex);
    return Instance().Next(minInclusive, maxExclusive);
}

float VLRandom::Range(float minInclusive, float maxExclusive) {
    const std::scoped_lock lock(sharedRandomMutex);
    return Instance()._Range(minInclusive, maxExclusive);
}

int VLRandom::Next(int maxValue) {
    const std::scoped_lock lock(sharedRandomMutex);
    return Instance()._Next(maxValue);
}

float VLRandom::Sample() {
    return static_cast<float>(Next()) * 0x1p-31f;
}

int VLRandom::Next() {
    inext_ = inext_ % 55 + 1;
    inextp_ = inextp_ % 55 + 1;
    return seedArray_[inext_] = std::min(LiftedDifference(seedArray_[inext_], seedArray_[inextp_]), MBIG - 1);
}

int VLRandom::Next(int minValue, int maxValue) {
    if (maxValue < minValue)
        throw std::out_of_range("error VLRandom : minValue > maxValue");
    // 64 bits, since the widest range is 4294967295.
    const int64_t range = int64_t{maxValue} - minValue;
    const auto offset = range <= MBIG ? static_cast<int64_t>(Sample() * static_cast<float>(range))
                                      : static_cast<int64_t>(LargeRangeSample() * static_cast<double>(range));
    // Rounding can land on the bound itself, and callers index lists with the result.
    return static_cast<int>(minValue + std::min(offset, std::max<int64_t>(range - 1, 0)));
}

int VLRandom::_Next(int maxValue) {
    if (maxValue < 0)
        throw std::out_of_range("error VLRandom.Next : maxValue < 0");
    return Next(0, maxValue);
}

void VLRandom::NextBytes(std::span<uint8_t> buffer) {
    for (uint8_t& byte : buffer)
        byte = static_cast<uint8_t>(Next());
}

float VLRandom::_Range(float minInclusive, float maxExclusive) {
    const float value = (maxExclusive - minInclusive) * Sample() + minInclusive;
    // Rounding may reach the bound; the next float towards the minimum is returned then.
    return minInclusive < maxExclusive && value >= maxExclusive ? std::nextafter(maxExclusive, minInclusive) : value;
}

double VLRandom::LargeRangeSample() {
    const double magnitude = Next();
    // The second draw picks the sign. The sum runs from 0 to 4294967292, so the result stays below
    // 1.
    return ((Next() % 2 == 0 ? -magnitude : magnitude) + 2147483646.0) / 4294967293.0;
}

} // namespace velmora
