#pragma once

#include "game/screens/hero/HeroRoster.h"
#include "game/ui/UIPanel.h"

namespace velmora {

/// The lobby's hero tab. Every icon opens the hero's detail window, and a button the team editor.
class UIMainHeroBreak : public UIPanel<>, public HeroRoster {
public:
    UI_CONTROLS(code_icon_unit, code_icon_unit_selected, code_obj_hero_pos);
    UI_BUTTONS(code_btn_change_slot);

    /// The team's icons, then all others.
    IconList unitIconList;

    using UIPanel::UIPanel;

    void OnActive();
    void OnInActive() {}
    void RefreshList();

private:
    void OpenDetail(const PacketUnitPtr& hero) const;
};

} // namespace velmora
