#pragma once

#include "game/data/Enums.h"

namespace velmora {

struct RewardData;

/// One gain or one price: a kind of resource, an id and an amount. Experience and gold count in `d`, all else in `i`.
struct GeneratedReward {
    int sid = -1;
    ResourceType resourceType = ResourceType::gold;
    std::string s; ///< The id of the item, soul stone, piece of equipment, hero or random box.
    int i = 0;
    int a = 0; ///< The star of a hero.
    double d = 0;

    ENGINE_FIELDS(sid, resourceType, s, i, a, d);

    static GeneratedReward FromRow(const RewardData& row);
    /// Takes only those of the values that the kind's row in the resource-type table lists.
    static GeneratedReward Make(int sid, ResourceType resourceType, std::string s, int i, StarType starType, double d);

    bool operator==(const GeneratedReward&) const = default;
};

/// A price or a list of gains.
using RewardList = std::vector<GeneratedReward>;

/// What a hero that the player already has turns into.
inline constexpr int kSoulStonesForDuplicateHero = 20;

/// The item id of a hero's soul stones.
inline std::string SoulStoneId(const std::string& heroId) {
    return "soulStone_" + heroId;
}

} // namespace velmora
