#pragma once

#include <algorithm>

#include "game/data/TableDataContainer.h"

namespace velmora {

// How containers build and read their indexes.

inline std::string KeyText(std::string_view key) {
    return std::string(key);
}
inline std::string KeyText(int key) {
    return std::to_string(key);
}
std::string KeyText(NamedEnum auto key) {
    return EnumName(key);
}

/// Appends every row, in file order, to the list of its value in the column.
template <class Map, class Row, class Column> void GroupRows(Map& groups, const std::vector<Row>& rows, Column column) {
    for (const Row& row : rows)
        groups[row.*column].push_back(&row);
}

/// Enters every row under its value in the column, which must not repeat.
template <class Map, class Row, class Column> void IndexRows(Map& index, const std::vector<Row>& rows, Column column) {
    for (const Row& row : rows)
        if (!index.emplace(row.*column, &row).second)
            ThrowRepeatedKey(TypeName(typeid(Row)), KeyText(row.*column));
}

/// The entry, or null.
template <class Map, class Key> const typename Map::mapped_type* FindEntry(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// The entry, or an empty one.
template <class Map, class Key> const typename Map::mapped_type& EntryOrEmpty(const Map& map, const Key& key) {
    static const typename Map::mapped_type empty{};
    const auto* entry = FindEntry(map, key);
    return entry ? *entry : empty;
}

/// The entry; throws, naming the table and the key, when there is none.
template <class Map, class Key>
const typename Map::mapped_type& RequireEntry(const Map& map, const Key& key, std::string_view table) {
    if (const auto* entry = FindEntry(map, key))
        return *entry;
    Fail("{} has no row for \"{}\"", table, KeyText(key));
}

/// The item at the index, or at the end nearest to it; throws when there are no items.
const auto& AtClamped(const auto& items, int64_t index) {
    return items.at(std::max<int64_t>(std::min<int64_t>(index, std::ssize(items) - 1), 0));
}

template <class Row> const Row& FirstRow(const TableDataContainer_NoId<Row>& table) {
    if (table.dataList.empty())
        Fail("{} has no rows", TypeName(typeid(Row)));
    return table.dataList.front();
}

/// Spreads rows in ascending `level` order over a list indexed by level: each row's value holds up to the next row.
template <class Row, class Value> std::vector<Value> SpreadOverLevels(const RowList<Row>& rows, Value Row::*column) {
    std::vector<Value> values;
    for (const Row* row : rows) {
        if (row->level < 0)
            Fail("{} has a negative level", TypeName(typeid(Row)));
        values.resize(row->level, values.empty() ? Value{} : Value(values.back()));
        values.push_back(row->*column);
    }
    return values;
}

} // namespace velmora
