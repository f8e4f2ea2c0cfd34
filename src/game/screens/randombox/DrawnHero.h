#pragma once

#include "game/record/GeneratedReward.h"
#include "game/utility/StringExtensions.h"

namespace velmora {

/// The hero that an entry of a draw brings, or whose soul stones it brings.
inline std::string DrawnHeroId(const GeneratedReward& entry) {
    return StringExtensions::Replace(entry.s, SoulStoneId(""), "");
}

} // namespace velmora
