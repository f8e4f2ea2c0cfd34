#pragma once

#include "engine/core/Json.h"
#include "game/data/TableDataContainer.h"

namespace velmora {

/// Whether the rows of a table must state their own `strId`.
template <class Row>
concept StatesStrId = !MakesOwnStrId<Row> && requires(Row row) {
    row.strId;
};

/// Reads a JSON array of rows. Errors name the source, the row and the column.
template <class Row> std::vector<Row> ReadRows(const JsonReader& in) {
    if (!in.IsArray())
        in.Reject("expected a list of rows");
    std::vector<Row> rows(in.Size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const JsonReader row = in.At(i);
        ReadFields(row, rows[i]);
        if constexpr (StatesStrId<Row>) {
            const std::optional<JsonReader> key = row.Find("strId");
            if (!key || key->IsNull())
                row.Reject("the row has no strId");
        }
    }
    return rows;
}

/// The rows of one JSON text; nothing, after logging why, when it is no list of such rows.
template <class Row> std::optional<std::vector<Row>> LoadDataFromJsonString(std::string_view jsonString) {
    const std::string name = TypeName(typeid(Row));
    try {
        return ReadRows<Row>(JsonReader(JsonDocument(jsonString, name).Root(), {.source = name}));
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

} // namespace velmora
