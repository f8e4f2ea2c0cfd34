/*
 * Reports key problems for the table containers: a missing key is only logged, a repeated one
 * throws.
 */
#include "game/data/TableDataContainer.h"

namespace velmora {

void LogMissingKey(std::string_view table, std::string_view key) {
    Log::Error("couldn't find key : {} -> {}", table, key);
}

void ThrowRepeatedKey(std::string_view table, std::string_view key) {
    Fail("{} has two rows for \"{}\"", table, key);
}

} // namespace velmora
