/*
 * Draws uniform numbers, with both ends included for integers; low must not exceed high.
 */
#include "soak/Soak.h"

namespace velmora {

int Between(Rng& rng, int low, int high) {
    return std::uniform_int_distribution(low, high)(rng);
}

float Between(Rng& rng, float low, float high) {
    return std::uniform_real_distribution(low, high)(rng);
}

} // namespace velmora
