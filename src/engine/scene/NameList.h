#pragma once

#include "engine/scene/Resources.h"

#include <algorithm>

namespace engine {

/// Names that the content gives to the bits of a mask, from bit 0 up.
struct NameList : Resource {
    std::vector<std::string> names;

    ENGINE_FIELDS(names);

    /// -1 when the list or the name is missing.
    static int IndexIn(std::string_view listPath, std::string_view wanted) {
        const auto list = Resources::Load<NameList>(listPath);
        if (!list)
            return -1;
        const auto found = std::ranges::find(list->names, wanted);
        return found != list->names.end() ? static_cast<int>(found - list->names.begin()) : -1;
    }
};

} // namespace engine
