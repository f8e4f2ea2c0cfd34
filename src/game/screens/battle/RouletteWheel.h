#pragma once

#include "game/battle/BattleFwd.h"

namespace velmora {

/// Where the abilities lie on the roulette: those that were drawn at random places, apart from one another while
/// there is room, and other candidates in between.
struct RouletteWheel {
    static constexpr int kSlotCount = 16;

    /// There must be a candidate.
    RouletteWheel(const AbilityList& candidates, const AbilityList& drawn);

    std::array<const AbilityData*, kSlotCount> roulette{};
    /// The slot of each drawn ability.
    std::vector<int> selectedIndexes;

private:
    int DrawSlot() const;
};

} // namespace velmora
