#pragma once

#include "game/data/Enums.h"

namespace velmora {

struct TopUIResourceInfoData;

/// One counter of the top bar: a currency, or an inventory item when it has an id.
struct ResourceElement {
    std::string itemStrId;
    ResourceType resourceType = ResourceType::none;

    bool operator==(const ResourceElement&) const = default;
};

/// What the top bar shows over one window, from that window's row of the layout table.
struct UIResourceInfo {
    UIResourceInfo() = default;
    explicit UIResourceInfo(const TopUIResourceInfoData& row);

    void SetUIName(std::string name) { uiName = std::move(name); }

    /// Counters show only in a layout of one line.
    int lineCount = 2;
    std::vector<ResourceElement> resources;
    bool showProduction = false;
    bool showUIName = false;
    bool showProfile = false;
    bool showNickname = false;
    bool showRightButton = false;
    std::string uiName;
    bool showInfoBtn = false;
    bool showChatBtn = false;
    std::string infoPopupName;
    const TopUIResourceInfoData* data = nullptr;
};

} // namespace velmora
