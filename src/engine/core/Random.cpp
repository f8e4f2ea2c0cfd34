/*
 * Draws all numbers from one generator, seeded by the system until Seed is called, so the order of
 * calls decides what each one gets.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937_64& TheGenerator() {
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

} // namespace

void Random::Seed(uint64_t seed) {
    TheGenerator().seed(seed);
}

uint32_t Random::Bits() {
    return static_cast<uint32_t>(TheGenerator()() >> 32);
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and nothing rounds up to
    // 1.
    return static_cast<float>(Bits() >> 8) * 0x1p-24f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    // The distribution includes both ends, hence max - 1.
    return max > min ? std::uniform_int_distribution(min, max - 1)(TheGenerator()) : min;
}

} // namespace engine
