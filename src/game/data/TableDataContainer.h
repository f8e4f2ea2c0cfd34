#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Enums.h"

namespace velmora {

/// A table row that is found by its row number, counted from 1, or by its string id. A row type whose key is made
/// from its other columns says how in `MakeStrId()`.
struct DataTable {
    int id = 0;
    std::string strId;

    ENGINE_FIELDS(id, strId);
};

/// A table row that brings its own `id`; its row number is `autoId`.
struct DataTable_SelfId {
    int id = 0;
    int autoId = 0;
    std::string strId;

    ENGINE_FIELDS(id, autoId, strId);
};

/// A table row without a key.
struct DataTable_NoId {};

/// The id of the row that stands in for units without one of their own.
inline constexpr std::string_view kDefaultRowId = "default";

template <class Value> using TextMap = std::map<std::string, Value, std::less<>>;

template <class Row> using RowList = std::vector<const Row*>;

template <class Row>
concept MakesOwnStrId = requires(const Row& row) {
    row.MakeStrId();
};

void LogMissingKey(std::string_view table, std::string_view key);
[[noreturn]] void ThrowRepeatedKey(std::string_view table, std::string_view key);

/// The rows of a table in file order. The game points at rows plainly, so a container neither changes nor moves.
template <class R> class TableDataContainer_NoId {
public:
    using Row = R;

    explicit TableDataContainer_NoId(std::vector<Row> rows) : dataList(std::move(rows)) {}
    TableDataContainer_NoId(const TableDataContainer_NoId&) = delete;
    TableDataContainer_NoId& operator=(const TableDataContainer_NoId&) = delete;

    std::vector<Row> dataList;
};

/// What the two keyed containers share: the index by string id.
template <class Row> class KeyedTableContainer : public TableDataContainer_NoId<Row> {
public:
    /// The row that the caller expects to exist: a miss is logged and gives null.
    const Row* operator[](std::string_view strId) const {
        const Row* row = Find(strId);
        if (!row)
            LogMissingKey(TypeName(typeid(Row)), strId);
        return row;
    }

    /// The row, or null without complaint.
    const Row* Find(std::string_view strId) const {
        const auto found = strIdDic.find(strId);
        return found == strIdDic.end() ? nullptr : found->second;
    }

    TextMap<const Row*> strIdDic;

protected:
    KeyedTableContainer(std::vector<Row> rows, int Row::*rowNumber) : TableDataContainer_NoId<Row>(std::move(rows)) {
        int number = 0;
        for (Row& row : this->dataList) {
            row.*rowNumber = ++number;
            if constexpr (MakesOwnStrId<Row>)
                row.strId = row.MakeStrId();
            if (!strIdDic.emplace(row.strId, &row).second)
                ThrowRepeatedKey(TypeName(typeid(Row)), row.strId);
        }
    }

    const Row* AtRowNumber(int number) const {
        return number >= 1 && number <= std::ssize(this->dataList) ? &this->dataList[number - 1] : nullptr;
    }
};

/// A table of `DataTable` rows. A repeated string id fails the construction.
template <class Row> class TableDataContainer : public KeyedTableContainer<Row> {
public:
    explicit TableDataContainer(std::vector<Row> rows) : KeyedTableContainer<Row>(std::move(rows), &Row::id) {}

    using KeyedTableContainer<Row>::operator[];
    const Row* operator[](int id) const { return this->AtRowNumber(id); }
};

/// A table of `DataTable_SelfId` rows. A repeated id or string id fails the construction.
template <class Row> class TableDataContainer_SelfId : public KeyedTableContainer<Row> {
public:
    explicit TableDataContainer_SelfId(std::vector<Row> rows)
        : KeyedTableContainer<Row>(std::move(rows), &Row::autoId) {
        for (const Row& row : this->dataList) {
            if (!idDic.emplace(row.id, &row).second)
                ThrowRepeatedKey(TypeName(typeid(Row)), std::to_string(row.id));
        }
    }

    using KeyedTableContainer<Row>::operator[];
    const Row* operator[](int id) const {
        const auto found = idDic.find(id);
        return found == idDic.end() ? nullptr : found->second;
    }

    /// The own id of the row with that row number.
    int MigrationId(int autoId) const { return Require(this->AtRowNumber(autoId)).id; }

    std::map<int, const Row*> idDic;
};

} // namespace velmora
