/*
 * Keeps the entries in a vector, which gives the walking order, beside a hash table from each key
 * to its index in that vector. A lookup goes through the table to an index and from there to the
 * entry; an insertion appends to both, and an erasure closes the gap in both. The two must stay in
 * step, with the same keys and the same size. Iterators and references belong to the vector, so
 * they go stale when it reallocates or when an entry at or before them is erased.
 */
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora {

/// A dictionary that is walked in the order of insertion, for wherever order shows: draws, saved bytes, "the first".
/// It is spelled like std::map. Unlike there, inserting and erasing move entries, and erasing takes linear time.
template <class Key, class Value> class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // Of entries that repeat a key, the first one wins.
        for (const auto& [key, value] : entries)
            try_emplace(key, value);
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    bool contains(const Key& key) const { return positions_.contains(key); }
    // A missing key has the position size(), which makes this end().
    iterator find(const Key& key) { return begin() + PositionOf(key); }
    const_iterator find(const Key& key) const { return begin() + PositionOf(key); }
    Value& at(const Key& key) { return entries_[positions_.at(key)].second; }
    const Value& at(const Key& key) const { return entries_[positions_.at(key)].second; }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Arguments> std::pair<iterator, bool> try_emplace(const Key& key, Arguments&&... arguments) {
        if (const iterator existing = find(key); existing != end())
            return {existing, false};
        entries_.emplace_back(key, Value(std::forward<Arguments>(arguments)...));
        // Takes the key from the new entry, since the argument may refer into storage that the
        // line above has just reallocated.
        positions_.emplace(entries_.back().first, size() - 1);
        return {end() - 1, true};
    }

    /// Throws when the key is there already.
    void Add(const Key& key, Value value) {
        if (!try_emplace(key, std::move(value)).second)
            throw std::invalid_argument("An entry with the same key has already been added.");
    }

    size_t erase(const Key& key) {
        const size_t erased = PositionOf(key);
        if (erased == size())
            return 0;
        // Comes before the vector's erase, which moves other entries over this key.
        positions_.erase(entries_[erased].first);
        entries_.erase(begin() + erased);
        // Entries behind the gap moved down by one. With index 1 of four erased, the positions 0,
        // 2, 3 become 0, 1, 2.
        for (auto& entry : positions_)
            entry.second -= entry.second > erased;
        return 1;
    }

    void clear() { *this = {}; }
    // Order counts: the same pairs inserted in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    size_t PositionOf(const Key& key) const {
        const auto found = positions_.find(key);
        return found == positions_.end() ? size() : found->second;
    }

    std::vector<value_type> entries_;
    std::unordered_map<Key, size_t> positions_;
};

} // namespace velmora
