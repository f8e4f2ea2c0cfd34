/*
 * Turns one row of the layout table into the settings of the top bar. The flags and names are
 * copied over, and the row's four type and item pairs go through one lambda, so the counters stand
 * in slot order.
 */
#include "game/ui/UIResourceInfo.h"

#include "game/data/RewardTables.h"

namespace velmora {
namespace {

// A guild coin is a currency in slots 1 and 2 only. In slot 3 or 4 the same type becomes an
// inventory item with the row's id.
bool IsCurrency(ResourceType type, int slot) {
    using enum ResourceType;
    constexpr std::array kCurrencies = {userExp, gem, gold, energy, heroExp, equipExp, guildExp, guildContributionPoint,
                                        mileage};
    return std::ranges::count(kCurrencies, type) > 0 || (type == guildCoin && slot <= 2);
}

} // namespace

// Keeps the address of the row in data, so the row must outlive this object.
UIResourceInfo::UIResourceInfo(const TopUIResourceInfoData& row)
    : lineCount(row.lineCount), showProduction(row.showProduction), showUIName(row.showUIName),
      showProfile(row.showProfile), showNickname(row.showNickname), showRightButton(row.showMiscMenu),
      uiName(row.uiNameOverride.empty() ? row.uiName : row.uiNameOverride), showInfoBtn(!row.infoPopupName.empty()),
      showChatBtn(row.showChatBtn), infoPopupName(row.infoPopupName), data(&row) {
    const auto add = [this](int slot, ResourceType type, const std::string& itemName) {
        // An unused slot leaves no gap: with slots 1 and 3 filled, the counters have indexes 0 and
        // 1.
        if (type != ResourceType::none)
            resources.push_back(IsCurrency(type, slot) ? ResourceElement{"", type} : ResourceElement{itemName});
    };
    add(1, row.resourceType1, row.itemName1);
    add(2, row.resourceType2, row.itemName2);
    add(3, row.resourceType3, row.itemName3);
    add(4, row.resourceType4, row.itemName4);
}

} // namespace velmora
