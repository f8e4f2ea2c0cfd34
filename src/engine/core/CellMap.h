#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace engine {

/// A map from a cell's hash to any number of values, refilled every step without allocating. Once it
/// is filled, any number of threads may read it.
template <class T> class CellMap {
public:
    /// Empties the map and sizes it for about so many values.
    void Reset(size_t expectedCount) {
        entries_.clear();
        heads_.assign(std::bit_ceil(std::max<size_t>(expectedCount * 2, 16)), kEnd);
    }

    void Add(int32_t cell, const T& value) {
        int32_t& head = heads_[Bucket(cell)];
        entries_.push_back({cell, head, value});
        head = static_cast<int32_t>(entries_.size() - 1);
    }

    /// Visits the values of one cell, the latest first.
    template <class Visitor> void ForEach(int32_t cell, Visitor&& visit) const {
        for (int32_t i = heads_[Bucket(cell)]; i != kEnd; i = entries_[i].next)
            if (entries_[i].cell == cell)
                visit(entries_[i].value);
    }

private:
    static constexpr int32_t kEnd = -1;

    struct Entry {
        int32_t cell;
        int32_t next;
        T value;
    };

    size_t Bucket(int32_t cell) const {
        return (static_cast<uint32_t>(cell) * 0x9e3779b97f4a7c15ull >> 32) & (heads_.size() - 1);
    }

    std::vector<int32_t> heads_{kEnd};
    std::vector<Entry> entries_;
};

} // namespace engine
