#pragma once

#include "engine/core/Fields.h"

#include <array>
#include <cstdint>
#include <filesystem>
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

/// What turns an archive's checksum into its cipher key. The game and the packer read the same setting.
struct Secret {
    uint8_t maskByte = 0;
    std::string keySuffix;

    ENGINE_FIELDS(maskByte, keySuffix);

    /// From the resources in that folder; throws when the setting is missing.
    static Secret Load(const std::filesystem::path& resourceFolder);
};

std::string Pack(const TableTexts& tables, const Secret& secret);

/// Adds the archive's tables and returns its checksum. Throws for a damaged archive or a name already there.
TableCheckSum AppendTableData(TableTexts& tables, std::string_view archive, const Secret& secret);

} // namespace TableArchive

/// The tables of the game archive and the string archive together.
struct TableSet {
    TableTexts texts;
    TableCheckSum dataCheckSum{};
    TableCheckSum strCheckSum{};
};

} // namespace velmora
