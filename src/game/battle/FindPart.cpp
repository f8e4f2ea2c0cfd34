/*
 * Searches children from last to first and the root after them, so the first hit is the one wanted
 * and ends the search.
 */
#include "game/battle/FindPart.h"

#include "game/data/Defines.h"

namespace velmora {

ObjectHandle FindPart(ObjectHandle root, std::string_view name) {
    // The break name is tested on children only, so a root with that name is still searched.
    for (const ObjectHandle& child : root->Children() | std::views::reverse)
        if (const ObjectHandle found = child->name == Defines::RecursiveBreakName ? nullptr : FindPart(child, name))
            return found;
    return root->name == name ? root : nullptr;
}

} // namespace velmora
