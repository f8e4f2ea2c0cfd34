#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace velmora {

/// The first sixteen bytes of an archive, from which its key is derived too.
using TableCheckSum = std::array<uint8_t, 16>;

/// Table name to the JSON text of its rows.
using TableTexts = std::map<std::string, std::string, std::less<>>;

/// The file form of a set of tables: a checksum, then the encrypted gzip stream of (name, JSON) pairs.
namespace TableArchive {

inline constexpr std::string_view kGameResource = "TableData/data";
inline constexpr std::string_view kStringResource = "TableData/sdata";
inline constexpr std::string_view kExtension = ".bytes";

std::string Pack(const TableTexts& tables);

/// Adds the archive's tables and returns its checksum. Throws for a damaged archive or a name already there.
TableCheckSum AppendTableData(TableTexts& tables, std::string_view archive);

} // namespace TableArchive

/// The tables of the game archive and the string archive together.
struct TableSet {
    TableTexts texts;
    TableCheckSum dataCheckSum{};
    TableCheckSum strCheckSum{};
};

} // namespace velmora
