/*
 * Collects gains into a bundle, resolving each entry as it is added: a random box is replaced by
 * its draws, and a hero either stays a hero or becomes soul stones. RevealHero makes that choice
 * and notes in showUnits what to present.
 */
#include "game/record/Packet_Reward.h"

#include "game/data/DM.h"
#include "game/data/RewardTables.h"
#include "game/data/UnitTables.h"
#include "game/record/Amounts.h"
#include "game/record/UserData.h"

namespace velmora {

namespace {

GeneratedReward* FindLikeEntry(RewardList& entries, const GeneratedReward& like) {
    for (GeneratedReward& entry : entries)
        if (entry.resourceType == like.resourceType && entry.s == like.s)
            return &entry;
    return nullptr;
}

} // namespace

Packet_Reward& Packet_Reward::Add(GeneratedReward entry, bool marge) {
    // The draws come back through Add, so heroes among them are revealed too. They are never
    // merged, even if the caller asked for it.
    if (entry.resourceType == ResourceType::randomBox)
        return Add(DM::Instance->randomBoxItemData.MakeRewardPacket(entry.s, entry.i), false);
    // This must precede the merge, because a duplicate hero changes its kind and id and may then
    // join an existing soul stone entry.
    if (entry.resourceType == ResourceType::unit)
        entry = RevealHero(std::move(entry));

    if (GeneratedReward* like = marge ? FindLikeEntry(rewardItems, entry) : nullptr) {
        AddClamped(like->i, entry.i);
        like->d += entry.d;
    } else {
        rewardItems.push_back(std::move(entry));
    }
    return *this;
}

Packet_Reward& Packet_Reward::Add(RewardList entries, bool marge) {
    for (GeneratedReward& entry : entries)
        Add(std::move(entry), marge);
    return *this;
}

Packet_Reward& Packet_Reward::Sort() {
    std::ranges::stable_sort(rewardItems, {}, &GeneratedReward::resourceType);
    return *this;
}

GeneratedReward Packet_Reward::RevealHero(GeneratedReward hero) {
    // The bundle is searched as well, so of two copies of an unowned hero the first stays a hero
    // and the second becomes soul stones.
    if (!UserData::MyUserData->user.FindUnit(hero.s) && !FindLikeEntry(rewardItems, hero)) {
        showUnits.push_back({hero.s, true});
        return hero;
    }
    const UnitData* row = DM::Instance->unitData[hero.s];
    // Duplicates below epic turn into stones without being shown.
    if (row && row->grade >= GradeType::epic)
        showUnits.push_back({hero.s, false});
    return {.resourceType = ResourceType::soulStone, .s = SoulStoneId(hero.s), .i = kSoulStonesForDuplicateHero};
}

} // namespace velmora
