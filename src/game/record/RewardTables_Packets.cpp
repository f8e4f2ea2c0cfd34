/*
 * Turns rows of the reward and random box tables into rewards that a record can receive. A reward
 * id yields one entry for each of its rows, and an unknown id an empty list. A random box first
 * draws group ids and then picks one prize from each group.
 */
#include "game/data/RewardTables.h"

#include "game/data/DM.h"
#include "game/data/TableIndexes.h"
#include "game/record/Packet_Reward.h"
#include "game/utility/VLUtility_Random.h"

namespace velmora {

RewardList RewardDataContainer::GetRewardList(std::string_view rewardId) const {
    RewardList entries;
    for (const RewardData* row : EntryOrEmpty(rewardDict, rewardId))
        entries.push_back(GeneratedReward::FromRow(*row));
    return entries;
}

Packet_Reward RewardDataContainer::GetRewardPacket(std::string_view rewardId) const {
    return Packet_Reward().Add(GetRewardList(rewardId), true);
}

GeneratedReward RandomBoxGroupData::GetGeneratedReward() const {
    return {.resourceType = resourceType, .s = itemId, .i = count};
}

std::optional<GeneratedReward> RandomBoxGroupDataContainer::GetGeneratedReward(std::string_view groupId) const {
    const RowList<RandomBoxGroupData>* prizes = FindEntry(randomBoxGroup, groupId);
    if (!prizes)
        return std::nullopt;
    return VLUtility::RandomPicks(*prizes, 1).at(0)->GetGeneratedReward();
}

Packet_Reward RandomBoxItemDataContainer::MakeRewardPacket(std::string_view randomBoxId, int count) const {
    Packet_Reward packet;
    // A drawn group that has no entry in the table is skipped, so the packet can end up with fewer
    // prizes than groups were drawn.
    for (const std::string& groupId : PickRandomGroupList(randomBoxId, count))
        if (const std::optional<GeneratedReward> prize = DM::Instance->randomBoxGroupData.GetGeneratedReward(groupId))
            packet.Add(*prize, false);
    return packet;
}

} // namespace velmora
