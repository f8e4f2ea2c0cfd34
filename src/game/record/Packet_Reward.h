#pragma once

#include "game/record/GeneratedReward.h"

namespace velmora {

/// A hero that a reward's presentation reveals.
struct Packet_UnitShowData {
    std::string unitStrId;
    bool isNew = false;

    ENGINE_FIELDS(unitStrId, isNew);
};

/// A bundle of gains on their way to the player. As entries are added, random boxes turn into their draws, and heroes
/// that the player or the bundle already has turn into soul stones.
struct Packet_Reward {
    RewardList rewardItems;
    std::vector<Packet_UnitShowData> showUnits;

    ENGINE_FIELDS(rewardItems, showUnits);

    /// With `marge`, an entry is summed into the first one of the same kind and id.
    Packet_Reward& Add(GeneratedReward entry, bool marge);
    Packet_Reward& Add(RewardList entries, bool marge);
    /// The other bundle's `showUnits` are not carried over.
    Packet_Reward& Add(const Packet_Reward& other, bool marge) { return Add(other.rewardItems, marge); }
    /// Orders the entries by kind, keeping the order within one.
    Packet_Reward& Sort();

private:
    GeneratedReward RevealHero(GeneratedReward hero);
};

} // namespace velmora
