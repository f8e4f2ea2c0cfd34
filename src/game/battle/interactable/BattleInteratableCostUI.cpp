/*
 * Writes the same price into a white and a red text once, at construction, so that ShowAffordable
 * only has to switch which of the two is seen.
 */
#include "game/battle/interactable/BattleInteratableCostUI.h"

#include "engine/ui/Text.h"
#include "game/battle/FindPart.h"
#include "game/utility/Format.h"

namespace velmora {

BattleInteratableCostUI::BattleInteratableCostUI(ObjectHandle label, float price)
    : label_(label), white_(FindPart(label, "code_text_price_white")), red_(FindPart(label, "code_text_price_red")) {
    for (const ObjectHandle& text : {white_, red_})
        text->GetComponent<Text>()->text = ToText(price);
}

void BattleInteratableCostUI::ShowAffordable(bool isAffordable) {
    ShowPart(white_, isAffordable);
    ShowPart(red_, !isAffordable);
}

} // namespace velmora
