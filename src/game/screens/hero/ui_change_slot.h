#pragma once

#include "game/screens/hero/HeroRoster.h"
#include "game/ui/ui_base.h"

namespace velmora {

/// The team editor: two taps make two heroes trade places. Levels belong to the places, so the heroes trade those
/// too. Changes go to the record at once and are stored by the save button, which is the only way out.
class ui_change_slot : public ui_base, public HeroRoster {
public:
    UI_CONTROLS(code_icon_unit, code_icon_unit_selected, code_obj_hero_pos);
    UI_BUTTONS(code_btn_save);

    /// The icon of the first tap, until the second.
    std::shared_ptr<IconShowInfo> selectedUnitIcon;

    void Init(const UIWindowInfo& info) override;
    void RefreshList();
    void OnClickUnit(Handle<icon_base> icon);
    /// Both ignore a slot that the team does not have.
    void SwapSlot(int slotA, int slotB);
    void ChangeSlot(int slot, const std::string& newHeroId);

private:
    void SelectIcon(const std::shared_ptr<IconShowInfo>& info);
    void ClearSelection();
    /// -1 for a hero outside the team.
    int SlotOf(const std::shared_ptr<IconShowInfo>& info) const;
};

} // namespace velmora
