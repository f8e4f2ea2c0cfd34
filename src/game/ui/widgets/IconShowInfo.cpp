/*
 * Writes condition and bonus texts into an icon that is already shown, and formats the info for
 * logs. Both setters go through ShowLabel and leave the `conditionText` and `bonusText` fields
 * unchanged.
 */
#include "game/ui/widgets/IconShowInfo.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/Text.h"
#include "game/data/Locale.h"
#include "game/record/Packet_User.h"
#include "game/ui/widgets/icon_base.h"

namespace velmora {
namespace {

// The layout is rebuilt last, since it has to measure the new text. The group is switched on even
// for an empty text.
void ShowLabel(const icon_base& icon, IconComponentType group, IconComponentType label, const std::string& text) {
    icon.GetPart(group)->SetActive(true);
    icon.GetPart(label)->GetComponent<Text>()->text = text;
    icon.GetPart(group)->GetComponent<Rectangle>()->RebuildLayout();
}

} // namespace

// Takes a locale key, whereas SetBonusText takes the finished text.
void IconShowInfo::SetConditionText(const std::string& key) const {
    if (icon)
        ShowLabel(*icon, IconComponentType::condition, IconComponentType::conditionText, Locale::Get(key));
}

void IconShowInfo::SetBonusText(const std::string& text) const {
    if (icon)
        ShowLabel(*icon, IconComponentType::bonusResource, IconComponentType::bonusText, text);
}

std::string IconShowInfo::ToString() const {
    // The item's id wins when both packets are set.
    const std::string strId = packetItem ? packetItem->strId : packetUnit ? packetUnit->strId : "";
    return Format("{{ name: {0}, iconName: {1}, count: {2}, strId: {3} }}", name, iconSprite ? iconSprite->name : "",
                  count, strId);
}

} // namespace velmora
