#pragma once

#include <array>
#include <optional>

#include "game/data/TableDataContainer.h"

namespace velmora {

// The functions that hand these out are defined beside them, in record/RewardTables_Packets.cpp.
struct GeneratedReward;
struct Packet_Reward;

/// One entry of the bundle `rewardId`.
struct RewardData : DataTable_NoId {
    std::string rewardId;
    ResourceType resourceType = ResourceType::gold;
    std::string itemId;
    double count = 0;

    ENGINE_FIELDS(rewardId, resourceType, itemId, count);
};

class RewardDataContainer : public TableDataContainer_NoId<RewardData> {
public:
    explicit RewardDataContainer(std::vector<RewardData> rows);

    /// One entry a row; empty for an unknown id.
    std::vector<GeneratedReward> GetRewardList(std::string_view rewardId) const;
    /// The same with like entries summed and random boxes drawn.
    Packet_Reward GetRewardPacket(std::string_view rewardId) const;

    TextMap<RowList<RewardData>> rewardDict;
};

/// Where a kind of resource is kept and how it is shown.
struct ResourceTypeData : DataTable {
    ResourceType resourceType = ResourceType::userExp;
    UserAssetType userAssetType = UserAssetType::battleCoin;
    IconPathType iconPathType = IconPathType::resource;
    CountShowType countShowType = CountShowType::integer;
    RewardValueType valueType1 = RewardValueType::none, valueType2 = RewardValueType::none;
    RewardValueType valueType3 = RewardValueType::none, valueType4 = RewardValueType::none;
    bool useAsDouble = false;

    ENGINE_DERIVED_FIELDS(DataTable, resourceType, userAssetType, iconPathType, countShowType, valueType1, valueType2,
                          valueType3, valueType4, useAsDouble);

    std::string MakeStrId() const;
    std::array<RewardValueType, 4> valueTypes() const { return {valueType1, valueType2, valueType3, valueType4}; }
};

class ResourceTypeDataContainer : public TableDataContainer<ResourceTypeData> {
public:
    explicit ResourceTypeDataContainer(std::vector<ResourceTypeData> rows);

    using TableDataContainer::operator[];
    /// Throws for a kind without a row.
    const ResourceTypeData* operator[](ResourceType type) const;

    std::map<ResourceType, const ResourceTypeData*> resouceTypeDic;
};

struct InvenItemData : DataTable {
    ItemType itemType = ItemType::normal;
    int amount = 1, maxCount = 0;
    std::string iconName;
    GradeType itemGrade = GradeType::common;
    int itemOrder = -1;

    ENGINE_DERIVED_FIELDS(DataTable, itemType, amount, maxCount, iconName, itemGrade, itemOrder);
};

class InvenItemDataContainer : public TableDataContainer<InvenItemData> {
public:
    using TableDataContainer::TableDataContainer;
};

/// One of the equally likely prizes of a random-box group.
struct RandomBoxGroupData : DataTable {
    std::string groupId;
    ResourceType resourceType = ResourceType::gold;
    std::string itemId;
    int count = 1;

    ENGINE_DERIVED_FIELDS(DataTable, groupId, resourceType, itemId, count);

    std::string MakeStrId() const { return groupId + "_" + std::to_string(id); }
    GeneratedReward GetGeneratedReward() const;
    const std::string& GetOriginalItemId() const { return itemId; }
};

class RandomBoxGroupDataContainer : public TableDataContainer<RandomBoxGroupData> {
public:
    explicit RandomBoxGroupDataContainer(std::vector<RandomBoxGroupData> rows);

    /// Draws one prize; nothing for an unknown group.
    std::optional<GeneratedReward> GetGeneratedReward(std::string_view groupId) const;

    TextMap<RowList<RandomBoxGroupData>> randomBoxGroup;
};

/// A group that a random box can yield, with its weight.
struct RandomBoxItemData : DataTable {
    std::string randomBoxId, groupId;
    int percent = 10;
    std::string exceptId;

    ENGINE_DERIVED_FIELDS(DataTable, randomBoxId, groupId, percent, exceptId);

    std::string MakeStrId() const { return randomBoxId + "_" + std::to_string(id); }
};

class RandomBoxItemDataContainer : public TableDataContainer<RandomBoxItemData> {
public:
    explicit RandomBoxItemDataContainer(std::vector<RandomBoxItemData> rows);

    /// `count` group ids drawn by weight, with replacement; none from an unknown or weightless box.
    std::vector<std::string> PickRandomGroupList(std::string_view randomBoxId, int count) const;
    /// One entry a draw, unmerged, in draw order.
    Packet_Reward MakeRewardPacket(std::string_view randomBoxId, int count) const;

    TextMap<RowList<RandomBoxItemData>> randomBoxItem;
};

struct CouponData : DataTable_NoId {
    std::string couponId, rewardId;

    ENGINE_FIELDS(couponId, rewardId);
};

class CouponDataContainer : public TableDataContainer_NoId<CouponData> {
public:
    explicit CouponDataContainer(std::vector<CouponData> rows);

    /// Of two rows with one code, the later counts.
    TextMap<const CouponData*> couponDict;
};

/// What the top bar shows over one window, or over one tab of it.
struct TopUIResourceInfoData : DataTable {
    std::string uiName, tabName;
    ResourceType resourceType1 = ResourceType::none, resourceType2 = ResourceType::none;
    ResourceType resourceType3 = ResourceType::none, resourceType4 = ResourceType::none;
    std::string itemName1, itemName2, itemName3, itemName4;
    bool showUIName = false;
    std::string uiNameOverride;
    int lineCount = 2;
    bool showProduction = false, showProfile = false, showNickname = false, showMiscMenu = false;
    std::string infoPopupName;
    bool showChatBtn = false;

    ENGINE_DERIVED_FIELDS(DataTable, uiName, tabName, resourceType1, resourceType2, resourceType3, resourceType4,
                          itemName1, itemName2, itemName3, itemName4, showUIName, uiNameOverride, lineCount,
                          showProduction, showProfile, showNickname, showMiscMenu, infoPopupName, showChatBtn);

    static std::string MakeKey(const std::string& uiName, const std::string& tabName);
    std::string MakeStrId() const { return MakeKey(uiName, tabName); }
};

class TopUIResourceInfoDataContainer : public TableDataContainer<TopUIResourceInfoData> {
public:
    using TableDataContainer::TableDataContainer;

    /// Throws for a window or tab without a row.
    const TopUIResourceInfoData* GetResourceInfo(const std::string& uiName, const std::string& tabName) const;
};

} // namespace velmora
