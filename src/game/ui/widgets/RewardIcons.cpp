/*
 * Turns rewards into icon descriptions and, given a template, into icons on screen.
 * MakeGeneratedRewardIcon combines three parts: the amount from GetCountString, the background and
 * extra fields from DescribeReward, and the picture from PicturePath. MakeRewardIconList runs it
 * for a whole list, after TurnTimeIntoAmount has replaced time rewards with the resource they pay,
 * and adds the click that opens the description. ShowRewardIcons wraps that for callers who want
 * their own list left alone.
 */
#include "game/ui/widgets/RewardIcons.h"

#include "game/data/DM.h"
#include "game/data/EquipmentTables.h"
#include "game/data/Locale.h"
#include "game/data/RewardTables.h"
#include "game/data/UnitTables.h"
#include "game/record/UserData.h"
#include "game/services/Numbers.h"
#include "game/services/ResourceManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/dialogs/ui_item_desc_balloon.h"
#include "game/utility/BuildInfo.h"
#include "game/utility/StringExtensions.h"

namespace velmora {
namespace {

/// A reward that counts in time's worth of another resource.
struct TimedResource {
    ResourceType type;
    ResourceType paidIn;
    // The length of one count: 1 for the second types, 60 for the minute types.
    int secondsPerCount;
};

// Returns null for a type that is not counted in time. The result points into a static table, so
// it stays valid.
const TimedResource* FindTimed(ResourceType type) {
    using enum ResourceType;
    static constexpr TimedResource kTimed[] = {{goldSecond, gold, 1},         {heroExpSecond, heroExp, 1},
                                               {equipExpSecond, equipExp, 1}, {goldMin, gold, 60},
                                               {heroExpMin, heroExp, 60},     {equipExpMin, equipExp, 60}};
    const auto found = std::ranges::find(kTimed, type, &TimedResource::type);
    return found != std::end(kTimed) ? found : nullptr;
}

// For ids that must exist: a missing row ends in Fail with the table's row type and the id, so
// callers can use the reference without a check.
template <class Table> const auto& RowOf(const Table& table, const std::string& strId) {
    const auto* row = table.Find(strId);
    if (!row)
        Fail("{} has no row \"{}\"", TypeName(typeid(typename Table::Row)), strId);
    return *row;
}

// The special cases come before the table lookup. A timed type borrows the picture of what it
// pays, so goldMin gives "Resource.gold". An empty path means that there is no picture.
std::string PicturePath(ResourceType type, const std::string& strId) {
    if (const TimedResource* timed = FindTimed(type))
        return "Resource." + EnumName(timed->paidIn);
    if (type == ResourceType::mileage)
        return "Resource.mileage";
    if (type == ResourceType::randomBox)
        return "invenItem." + strId;

    const DM& tables = *DM::Instance;
    const ResourceTypeData& row = *tables.resourceTypeData[type];
    switch (row.iconPathType) {
    case IconPathType::resource: return "Resource." + row.strId;
    case IconPathType::soulStone: return "soulStone." + strId;
    case IconPathType::equipment: return RowOf(tables.equipmentData, strId).iconName;
    case IconPathType::itemData: return RowOf(tables.itemData, strId).iconName;
    // Unlike equipment and items, a unit without a row yields an empty path and does not fail.
    case IconPathType::unit: return tables.unitData.Find(strId) ? "Unit_short/" + tables.unitData[strId]->iconPath : "";
    case IconPathType::seasonPass: return "Resource.seasonPass";
    default: return "";
    }
}

/// Fills in what depends on the kind of reward, and returns the path of its background.
std::string DescribeReward(const GeneratedReward& reward, IconShowInfo& info) {
    const DM& tables = *DM::Instance;
    switch (reward.resourceType) {
    case ResourceType::equipment: {
        const auto& equipment = RowOf(tables.equipmentData, reward.s);
        info.count = reward.i;
        info.equipTier = equipment.tier;
        info.classType = equipment.classType;
        return Format("ui.equip_tier_bg_{0}", info.equipTier);
    }
    case ResourceType::invenItem: {
        const auto& item = RowOf(tables.itemData, reward.s);
        info.count = reward.i;
        if (item.itemType != ItemType::equipmentPiece)
            return Format("ui.item_bg_{0}", item.itemGrade);
        // The tier of a piece is read from its id: "t3_x" is cut at the underscore to "t3", loses
        // the "t" and gives 3.
        info.equipTier = Parse<int>(StringExtensions::Replace(reward.s.substr(0, reward.s.find('_')), "t", ""));
        return Format("ui.equip_tier_bg_{0}", info.equipTier);
    }
    case ResourceType::unit: return Format("ui.unit_bg_{0}", RowOf(tables.unitData, reward.s).grade);
    case ResourceType::profileFrame: info.showCount = false; break;
    // Keeps the `countStr` that MakeGeneratedRewardIcon has already filled in.
    case ResourceType::heroExp: break;
    default:
        // A whole count goes into `count`; only without one does the fractional amount replace
        // `countStr`.
        if (reward.i > 0)
            info.count = reward.i;
        else if (reward.d > 0)
            info.countStr = Numbers::Format(reward.d);
    }
    return "ui.item_bg_common";
}

// Five goldMin are 5 * 60 = 300 seconds, so the reward becomes gold with `d` set to what the
// player earns in that time. A second call changes nothing, because the new type is no longer a
// timed one.
void TurnTimeIntoAmount(GeneratedReward& reward) {
    const TimedResource* timed = FindTimed(reward.resourceType);
    if (!timed)
        return;
    const double seconds = static_cast<double>(reward.i) * timed->secondsPerCount;
    const double amount = UserData::MyUserData->GetEarningResourcePerSec(timed->paidIn, seconds);
    reward.resourceType = timed->paidIn;
    // Cleared so that DescribeReward takes the amount from `d` and does not show the old number of
    // minutes.
    reward.i = 0;
    reward.d = amount < 0.0001f ? 0 : amount;
}

void OpenDescription(const GeneratedReward& reward, const icon_base& icon) {
    if (kIsDevelopmentBuild)
        Log::Warning("reward item: ({}) {} {}, count: {}", reward.sid, EnumName(reward.resourceType), reward.s,
                     reward.i);
    const Handle<ui_item_desc_balloon> balloon = UIManager::Open<ui_item_desc_balloon>();
    balloon->SetTarget(icon.Object());
    // A plain resource has no id of its own, so the name of its type stands in. The target, id and
    // type are all set before Refresh.
    balloon->SetItemStrId(reward.s.empty() ? EnumName(reward.resourceType) : reward.s);
    balloon->SetResourceType(reward.resourceType);
    balloon->Refresh();
}

} // namespace

std::shared_ptr<Sprite> VLUtility::GetIconNameByReSourceType(ResourceType type, const std::string& strId) {
    const std::string path = PicturePath(type, strId);
    return path.empty() ? nullptr : ResourceManager::GetSpriteFromIconFolder(path);
}

// The type's style picks the source: integer and time styles print `count`, the others format
// `amount`.
std::string VLUtility::GetCountString(ResourceType type, int count, double amount) {
    const CountShowType style = DM::Instance->resourceTypeData[type]->countShowType;
    if (style == CountShowType::integer)
        return std::to_string(count);
    if (style != CountShowType::time)
        return Numbers::Format(amount);
    const TimedResource* timed = FindTimed(type);
    // A type with the time style that is not in the timed table is counted in hours.
    if (!timed)
        return Locale::Get("ui.item.hour", count);
    return Locale::Get(timed->secondsPerCount == 1 ? "ui.item.second" : "ui.item.minute", count);
}

std::string VLUtility::GetCountString(const GeneratedReward& reward) {
    return GetCountString(reward.resourceType, reward.i, reward.d);
}

std::string VLUtility::GetCountString(const RewardData& row) {
    // A table row has one fractional count that serves both styles: 2.7 gives 2 as an integer and
    // stays 2.7 as an amount.
    return GetCountString(row.resourceType, TruncateToInt(row.count), row.count);
}

std::shared_ptr<IconShowInfo> VLUtility::MakeGeneratedRewardIcon(const GeneratedReward& reward,
                                                                 Handle<icon_base> iconTemplate, Action onClick) {
    const auto info = std::make_shared<IconShowInfo>();
    // Must come before DescribeReward, which may overwrite this text.
    info->countStr = GetCountString(reward);
    info->backSprite = ResourceManager::GetSpriteFromIconFolder(DescribeReward(reward, *info));
    info->iconSprite = GetIconNameByReSourceType(reward.resourceType, reward.s);
    if (onClick)
        info->onClickAction = [onClick](Handle<icon_base>) { onClick(); };
    // Without a template the caller gets only the description, and can still change it before
    // cloning an icon from it.
    if (iconTemplate)
        iconTemplate->Clone(info);
    return info;
}

void VLUtility::MakeRewardIconList(RewardList& rewards, Handle<icon_base> iconTemplate,
                                   std::vector<Handle<icon_base>>& icons) {
    for (GeneratedReward& reward : rewards) {
        TurnTimeIntoAmount(reward);
        // Tested after the conversion, so equipment experience by time that came to nothing is
        // dropped too.
        if (reward.resourceType == ResourceType::equipExp && reward.d < 0.00001)
            continue;
        // A failure costs only this one icon and the loop goes on. `icons` can therefore be
        // shorter than `rewards`, and their positions need not match.
        Guarded([&] {
            const std::shared_ptr<IconShowInfo> info = MakeGeneratedRewardIcon(reward, nullptr);
            // The reward is captured by value, because the click may come long after the list is
            // gone. The action is set before the clone is made, which is why no template was
            // passed above.
            info->onClickAction = [reward](Handle<icon_base> icon) { OpenDescription(reward, *icon); };
            icons.push_back(iconTemplate->Clone(info));
        });
    }
}

// The list is taken by value, so the conversion of time rewards stays inside this call.
std::vector<Handle<icon_base>> VLUtility::ShowRewardIcons(RewardList rewards, Handle<icon_base> iconTemplate) {
    std::vector<Handle<icon_base>> icons;
    MakeRewardIconList(rewards, iconTemplate, icons);
    iconTemplate->Owner().SetActive(false);
    return icons;
}

} // namespace velmora
