/*
 * Draws an index with a chance proportional to its weight.
 */
#include "game/utility/VLUtility_Random.h"

namespace velmora::VLUtility {
namespace {

template <class Sum, class Weight> int DrawWeightedIndex(const std::vector<Weight>& weights, Weight total) {
    const Weight drawn = VLRandom::Range(Weight{0}, total);
    Sum sum = 0;
    // The search omits the last element, so that one is the fallback. Weights 1 and 3 with total 4
    // give index 0 for a draw of 0, otherwise index 1.
    const auto found = std::find_if(weights.begin(), weights.end() - 1, [&](Weight w) { return (sum += w) > drawn; });
    return static_cast<int>(found - weights.begin());
}

} // namespace

int WeightedRandomIndex(const std::vector<int>& weights, int total) {
    return weights.empty() ? -1 : DrawWeightedIndex<int64_t>(weights, total);
}

int WeightedRandomIndex(const std::vector<float>& weights, float total) {
    // One weight gives 0 without a draw.
    return weights.size() < 2 ? static_cast<int>(weights.size()) - 1 : DrawWeightedIndex<float>(weights, total);
}

} // namespace velmora::VLUtility
