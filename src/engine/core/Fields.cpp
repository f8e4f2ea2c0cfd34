/*
 * Splits the text of a macro's argument list into bare names.
 */
#include "engine/core/Fields.h"

#include <algorithm>

namespace engine::detail {

std::string_view BareName(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // On blank text the search gives npos, and npos + 1 wraps to 0, which leaves an empty name.
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    return text.ends_with('_') ? text.substr(0, text.size() - 1) : text;
}

std::vector<std::string_view> SplitNames(std::string_view list) {
    std::vector<std::string_view> names;
    for (size_t start = 0; start < list.size();) {
        const size_t end = std::min(list.find(',', start), list.size());
        // Empty pieces are dropped, such as the one between two commas.
        if (const std::string_view name = BareName(list.substr(start, end - start)); !name.empty())
            names.push_back(name);
        start = end + 1;
    }
    return names;
}

} // namespace engine::detail
