/*
 * Merges the rows of each starred key before the base container indexes them, since that index
 * rejects a repeated key.
 */
#include "game/data/TextTables.h"

namespace velmora {

namespace {

std::vector<StringData> FoldRandomVariants(std::vector<StringData> rows) {
    std::vector<StringData> folded;
    TextMap<size_t> firstOfKey;
    for (StringData& row : rows) {
        if (!row.strId.ends_with('*')) {
            folded.push_back(std::move(row));
            continue;
        }
        // The current size is the index that this row gets if it is the first of its key;
        // otherwise emplace keeps the earlier index.
        const auto [first, isFirst] = firstOfKey.emplace(row.strId, folded.size());
        // Copied, not moved, because the row is still needed below as its own first variant.
        if (isFirst)
            folded.push_back(row);
        folded[first->second].randomString.push_back(std::move(row));
    }
    return folded;
}

} // namespace

StringDataContainer::StringDataContainer(std::vector<StringData> rows)
    : TableDataContainer(FoldRandomVariants(std::move(rows))) {}

} // namespace velmora
