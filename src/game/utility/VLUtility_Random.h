#pragma once

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/utility/OrderedMap.h"
#include "game/utility/VLRandom.h"

#include <algorithm>
#include <iterator>

/// Picks that draw from the shared VLRandom.
namespace velmora::VLUtility {

/// A default element for an empty list.
template <class List> typename List::value_type Random(const List& list) {
    if (list.empty())
        return {};
    return *std::next(list.begin(), VLRandom::Range(0, static_cast<int>(list.size())));
}

auto RandomElement(const auto& list) {
    return Random(list);
}

/// Up to `count` elements without replacement, in the order drawn.
template <class T> std::vector<T> RandomPicks(std::vector<T> list, int count) {
    std::vector<T> picks;
    while (!list.empty() && std::ssize(picks) < count) {
        const auto picked = list.begin() + VLRandom::Range(0, static_cast<int>(list.size()));
        picks.push_back(std::move(*picked));
        list.erase(picked);
    }
    return picks;
}

/// Draws from the engine's source, and so leaves the shared generator's sequence alone.
template <class T> void Shuffle(std::vector<T>& list) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
        std::iter_swap(list.begin() + last, list.begin() + engine::Random::Range(0, last + 1));
}

/// The index that a draw below `total` falls on: the last when the weights sum to less, -1 when there are none.
int WeightedRandomIndex(const std::vector<int>& weights, int total);
int WeightedRandomIndex(const std::vector<float>& weights, float total);

/// Picks items in proportion to their weights.
template <class T> class RandomPicker {
public:
    explicit RandomPicker(OrderedMap<T, float> table = {}) : table(std::move(table)) {}

    void Add(const T& item, float ratio) { table[item] += ratio; }
    void Clear() { table.clear(); }

    /// Logs an error and gives a default item when nothing has any weight.
    T Pick() const {
        float total = 0;
        for (const auto& entry : table)
            total += entry.second;
        const float drawn = VLRandom::Range(0.f, total);
        float sum = 0;
        for (const auto& [item, weight] : table)
            if (weight != 0 && (sum += weight) > drawn)
                return item;
        engine::Log::Error("cannot pick item!");
        return {};
    }

    OrderedMap<T, float> table;
};

} // namespace velmora::VLUtility
