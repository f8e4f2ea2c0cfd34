#pragma once

#include "game/data/Enums.h"
#include "game/utility/Prelude.h"

namespace engine {
struct Sprite;
}

namespace velmora {

class icon_base;
struct Packet_Equip;
struct Packet_Item;
struct Packet_Unit;

/// What an icon shows. Its maker shares it with the icon, and may change it and have the icon refreshed. An empty
/// text, or a number below 1, hides the part that it feeds.
struct IconShowInfo {
    using ClickAction = std::function<void(Handle<icon_base>)>;

    ClickAction onClickAction;
    ClickAction onClickSelectToggle;
    ClickAction onClickSelectAdd;
    ClickAction onClickSelectMinus;
    /// Without a back or an icon sprite the template's own stays.
    std::shared_ptr<Sprite> backSprite;
    std::shared_ptr<Sprite> frontSprite;
    std::shared_ptr<Sprite> iconSprite;
    std::string outlineName;
    int starCount = 0;
    int equipTier = 0;
    /// The name of a camp.
    std::string attributeName;
    bool showExclamation = false;
    bool showCount = true;
    int count = 0;
    /// Wins over `count`.
    std::string countStr;
    std::string time;
    std::string leftSaleTime;
    bool showDiscountTag = false;
    std::string price;
    std::string name;
    /// Set by the icon that shows this.
    Handle<icon_base> icon;
    int arenaTier = -1;
    GradeType grade{};
    ClassType classType = ClassType::none;
    /// Shows the kind of attack in place of the class.
    bool showAttackType = false;
    bool isMagicAtk = false;
    int soulStoneCount = 0;
    int maxStoneCount = 0;
    bool showDetailObj = false;
    /// The selection frame; `selected` is the check mark.
    bool isSelected = false;
    int selectedCount = 0;
    float battlePower = 0;
    std::string equippedUnitStrId;
    bool block = false;
    std::string blockText;
    std::string subIconName;
    bool selected = false;
    int level = 0;
    bool isSynced = false;
    bool useAlterCampIcon = false;
    bool showSoulStoneIcon = false;
    std::string conditionText;
    int idleTime = 0;
    bool isLock = false;
    std::string bonusText;
    int privateEquipStarCount = 0;
    bool showPrivateEquipStarOnLvText = false;
    bool showPrivateEquip = false;
    std::shared_ptr<Packet_Item> packetItem;
    std::shared_ptr<Packet_Equip> packetEquip;
    /// Drives the soul-stone gauge.
    std::shared_ptr<Packet_Unit> packetUnit;
    bool received = false;
    bool useRedDot = false;
    bool notAchieve = false;
    bool lockPass = false;
    bool lockPassAchieve = false;

    /// These two write straight to the icon, when there is one.
    void SetConditionText(const std::string& key) const;
    void SetBonusText(const std::string& text) const;
    std::string ToString() const;
};

} // namespace velmora
