/*
 * Shows one resource or one item as a picture with an amount. SetResource or SetItem decides
 * which; Refresh repeats that choice with the present record, and an item id takes precedence over
 * the type. Update does work only for energy, whose timer has to move between refreshes.
 */
#include "game/ui/widgets/UIResourceView.h"

#include "game/data/GameConfigData.h"
#include "game/data/Locale.h"
#include "game/record/UserData.h"
#include "game/services/Numbers.h"
#include "game/services/ResourceManager.h"
#include "game/utility/Format.h"

namespace velmora {
namespace {

std::string EnergyText(const Packet_User& user) {
    return Numbers::Format(user.energy) + " / " + Numbers::Format(user.maxEnergy);
}

std::string TimeToNextEnergy(const Packet_User& user) {
    const float ticks = GameConfigData::Instance().energyAddMinutes * 60 * static_cast<float>(kTicksPerSecond);
    // At least one tick, since an interval of 0 in the configuration would make the remainder
    // below divide by zero.
    const int64_t interval = std::max(static_cast<int64_t>(ticks), int64_t{1});
    // The remainder skips the intervals that have already passed: with 5 minutes per energy and 12
    // minutes gone, 2 minutes of the current interval are used and "03:00" is left. Exactly on a
    // boundary the full interval shows.
    const TimeSpan left{interval - (DateTime::UtcNow().Ticks() - user.lastGetEnergyTick) % interval};
    return Format("{0:D2}:{1:D2}", left.Minutes(), left.Seconds());
}

} // namespace

UIResourceView::UIResourceView(ObjectHandle counter, Handle<ui_base> topBar) : UIPanel(counter, topBar) {
    // The timer starts hidden, and only SetResource with energy brings it out.
    code_text_stamina_time->Owner().SetActive(false);
    code_img_plus->Owner().SetActive(false);
    code_img_more->Owner().SetActive(false);
}

void UIResourceView::SetResource(ResourceType type) {
    resourceType_ = type;
    code_img_resource->sprite = ResourceManager::GetSpriteFromIconFolder("Resource/" + EnumName(type));

    const Packet_User& user = UserData::MyUserData->user;
    // A reference to the control's own text, so the cases below write straight to the screen. A
    // type without a case changes the picture but keeps the old text.
    std::string& amount = code_text_gold->text;
    switch (type) {
    case ResourceType::gem: amount = Numbers::FormatOnlyComma(user.gem); break;
    case ResourceType::gold: amount = Numbers::Format(user.gold); break;
    case ResourceType::heroExp: amount = Numbers::Format(user.heroExp); break;
    case ResourceType::equipExp: amount = Numbers::Format(user.equipExp); break;
    case ResourceType::energy:
        amount = EnergyText(user);
        code_text_stamina_time->Owner().SetActive(true);
        code_text_stamina_time->text = TimeToNextEnergy(user);
        break;
    default: break;
    }
}

void UIResourceView::SetItem(std::string itemStrId) {
    itemStrId_ = std::move(itemStrId);
    code_text_gold->text = "0";
    code_img_resource->sprite = ResourceManager::GetSpriteFromIconFolder("invenItem/" + itemStrId_);
}

void UIResourceView::Refresh() {
    if (itemStrId_.empty())
        SetResource(resourceType_);
    else
        SetItem(itemStrId_);
}

void UIResourceView::Update() const {
    // A counter that was only given an item still has the type none, so it stops here as well.
    if (resourceType_ != ResourceType::energy)
        return;
    const Packet_User& user = UserData::MyUserData->user;
    code_text_gold->text = EnergyText(user);
    code_text_stamina_time->text = user.energy < user.maxEnergy ? TimeToNextEnergy(user) : "MAX";
}

} // namespace velmora
