/*
 * Lays out the whole wheel on construction: the drawn abilities take their slots first, then
 * shuffled fillers go into the slots still null.
 */
#include "game/screens/battle/RouletteWheel.h"

#include "engine/core/Random.h"
#include "game/utility/Prelude.h"
#include "game/utility/VLUtility_Random.h"

namespace velmora {
namespace {

constexpr int kTriesForFreeSlot = 20;

/// The wheel is only a show, so it leaves the battle's generator alone.
const AbilityData* AnyOf(const AbilityList& abilities) {
    return abilities.at(Random::Range(0, static_cast<int>(abilities.size())));
}

} // namespace

RouletteWheel::RouletteWheel(const AbilityList& candidates, const AbilityList& drawn) {
    for (const AbilityData* ability : drawn) {
        selectedIndexes.push_back(DrawSlot());
        roulette[selectedIndexes.back()] = ability;
    }

    AbilityList fillers;
    for (const AbilityData* candidate : candidates)
        if (std::ranges::count(drawn, candidate) == 0 && std::ranges::count(fillers, candidate) == 0)
            fillers.push_back(candidate);
    // Distinct candidates may run short: with 3 slots taken and 8 fillers, 13 slots are empty and
    // 5 repeats are added. If there are more fillers than slots, the surplus goes unused.
    while (std::ssize(fillers) < std::ranges::count(roulette, nullptr))
        fillers.push_back(AnyOf(candidates));
    VLUtility::Shuffle(fillers);

    auto filler = fillers.begin();
    for (const AbilityData*& slot : roulette)
        if (!slot)
            slot = *filler++;
}

int RouletteWheel::DrawSlot() const {
    for (int tries = 0;; ++tries) {
        const int slot = Random::Range(0, kSlotCount);
        // The neighbours wrap round the wheel, so slot 0 looks at 1 and 15; adding `kSlotCount`
        // first keeps the index from going negative.
        const bool isApart =
            !roulette[slot] && !roulette[(slot + 1) % kSlotCount] && !roulette[(slot + kSlotCount - 1) % kSlotCount];
        // The cap on tries lets the loop end even when no slot stands apart.
        if (isApart || tries == kTriesForFreeSlot)
            return slot;
    }
}

} // namespace velmora
