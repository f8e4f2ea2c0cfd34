/*
 * Finds the JSON files of a table, both the single file and those in the folder of the same name,
 * at any depth.
 */
#include "pack/TableSources.h"

#include <algorithm>

namespace velmora {

std::vector<std::filesystem::path> ListTableSources(const std::filesystem::path& tablesFolder,
                                                    const std::string& name) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    if (fs::is_directory(tablesFolder / name))
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(tablesFolder / name))
            if (entry.path().extension() == ".json")
                files.push_back(entry.path().lexically_relative(tablesFolder));
    // Directory iteration has no fixed order. The single file is inserted after the sort, so it
    // stays first.
    std::ranges::sort(files);
    if (fs::exists(tablesFolder / (name + ".json")))
        files.insert(files.begin(), name + ".json");
    return files;
}

} // namespace velmora
