/*
 * Extends the confirm dialog with a grid of hero icons that can be switched on and off. Taps keep
 * unitStrIds up to date, ShowUnits records the ids on offer in candiStrIds, and OK hands one of
 * the two lists to the action with the typed text.
 */
#include "game/screens/developer/ui_hero_select_input.h"

#include "engine/scene/Templates.h"
#include "engine/ui/InputField.h"
#include "game/screens/developer/HeroFace.h"
#include "game/ui/widgets/icon_base.h"

namespace velmora {

ENGINE_COMPONENT(ui_hero_select_input);

void ui_hero_select_input::SetPopupTexts(const std::string& title, const std::string& msg,
                                         const std::string& inputText) const {
    SetTexts(title, msg);
    code_inputfield_param->SetValue(inputText);
}

void ui_hero_select_input::SetConfirmAction(ConfirmAction action) {
    // The lists are read when OK is pressed, so ShowUnits may follow this call. With A, B and C
    // shown, choosing B passes B alone, and choosing none passes all three.
    SetOk([this, action] {
        if (action)
            action(unitStrIds.empty() ? candiStrIds : unitStrIds, code_inputfield_param->Value());
    });
}

void ui_hero_select_input::ShowUnits(const RowList<UnitData>& unitDataList) {
    for (const auto& hero : std::exchange(heroes, {}))
        Destroy(hero->icon->Object());

    for (const UnitData* row : unitDataList) {
        if (row->strId == "000_common" || row->strId == kDefaultRowId || row->unitType != UnitType::hero ||
            !row->isOpen)
            continue;
        const auto face = heroes.emplace_back(HeroFace(*row));
        face->onClickAction = [this, row](Handle<icon_base> icon) {
            icon->SelectToggle(true);
            unitStrIds.push_back(row->strId);
        };
        face->onClickSelectToggle = [this, row](Handle<icon_base> icon) {
            icon->SelectToggle(false);
            // Removing B from A, B, C leaves A, C, so the order of choice holds.
            std::erase(unitStrIds, row->strId);
        };
        code_icon_hero->Clone(face);
        candiStrIds.push_back(row->strId);
    }
    code_icon_hero->Owner().SetActive(false);
}

void ui_hero_select_input::HideInputField() const {
    code_inputfield_param->Owner().SetActive(false);
}

} // namespace velmora
