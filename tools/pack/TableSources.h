#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

/// The compiled files that make up one table, in the order of their rows, as paths below the tables folder:
/// "<name>.json", then "<name>/*.json" by name.
std::vector<std::filesystem::path> ListTableSources(const std::filesystem::path& tablesFolder, const std::string& name);

} // namespace velmora
