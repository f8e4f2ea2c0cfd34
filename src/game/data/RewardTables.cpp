/*
 * Builds lookup maps over the reward, resource, random box and coupon rows, and draws random box
 * groups by weight. The base container takes the rows first; the maps then point into its
 * dataList, which must not be resized or reordered afterwards. The lookups leave the maps
 * unchanged.
 */
#include "game/data/RewardTables.h"

#include "engine/core/Random.h"
#include "game/data/TableIndexes.h"

namespace velmora {

RewardDataContainer::RewardDataContainer(std::vector<RewardData> rows) : TableDataContainer_NoId(std::move(rows)) {
    GroupRows(rewardDict, dataList, &RewardData::rewardId);
}

std::string ResourceTypeData::MakeStrId() const {
    return EnumName(resourceType);
}

ResourceTypeDataContainer::ResourceTypeDataContainer(std::vector<ResourceTypeData> rows)
    : TableDataContainer(std::move(rows)) {
    IndexRows(resouceTypeDic, dataList, &ResourceTypeData::resourceType);
}

const ResourceTypeData* ResourceTypeDataContainer::operator[](ResourceType type) const {
    return RequireEntry(resouceTypeDic, type, "ResourceTypeData");
}

RandomBoxGroupDataContainer::RandomBoxGroupDataContainer(std::vector<RandomBoxGroupData> rows)
    : TableDataContainer(std::move(rows)) {
    GroupRows(randomBoxGroup, dataList, &RandomBoxGroupData::groupId);
}

RandomBoxItemDataContainer::RandomBoxItemDataContainer(std::vector<RandomBoxItemData> rows)
    : TableDataContainer(std::move(rows)) {
    GroupRows(randomBoxItem, dataList, &RandomBoxItemData::randomBoxId);
}

std::vector<std::string> RandomBoxItemDataContainer::PickRandomGroupList(std::string_view randomBoxId,
                                                                         int count) const {
    const RowList<RandomBoxItemData>& rows = EntryOrEmpty(randomBoxItem, randomBoxId);
    // The weights count relative to this sum, which need not be 100.
    int total = 0;
    for (const RandomBoxItemData* row : rows)
        total += row->percent;

    std::vector<std::string> groups;
    for (int draw = 0; draw < count; ++draw) {
        // Not the battle's generator, so that a known battle seed does not foretell the boxes.
        int roll = Random::Range(0, total);
        // Takes weights off the roll until it drops below zero. With weights 10, 30 and 60 a roll
        // of 35 becomes 25, then -5, and stops at the second row; rolls 0 to 9 give the first row
        // and 10 to 39 the second. With weights of 0 alone, a roll of 0 never drops below zero and
        // the draw adds nothing.
        const auto drawn = std::ranges::find_if(rows, [&](const auto* row) { return (roll -= row->percent) < 0; });
        if (drawn != rows.end())
            groups.push_back((*drawn)->groupId);
    }
    return groups;
}

CouponDataContainer::CouponDataContainer(std::vector<CouponData> rows) : TableDataContainer_NoId(std::move(rows)) {
    for (const CouponData& row : dataList)
        couponDict[row.couponId] = &row;
}

std::string TopUIResourceInfoData::MakeKey(const std::string& uiName, const std::string& tabName) {
    return tabName.empty() ? uiName : uiName + "." + tabName;
}

const TopUIResourceInfoData* TopUIResourceInfoDataContainer::GetResourceInfo(const std::string& uiName,
                                                                             const std::string& tabName) const {
    // MakeStrId builds its key through the same function, so the two agree: "shop" and "gold" give
    // "shop.gold". A tab without a row does not fall back to the row of its window.
    return RequireEntry(strIdDic, TopUIResourceInfoData::MakeKey(uiName, tabName), "TopUIResourceInfoData");
}

} // namespace velmora
