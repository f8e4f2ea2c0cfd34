#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// The object of that name at or below the root, found as a window finds its controls: the last one of a
/// depth-first walk that keeps out of "[recursive_break]".
ObjectHandle FindPart(ObjectHandle root, std::string_view name);

/// Switches a part that a template may lack.
inline void ShowPart(ObjectHandle part, bool isShown) {
    if (part)
        part->SetActive(isShown);
}

} // namespace velmora
