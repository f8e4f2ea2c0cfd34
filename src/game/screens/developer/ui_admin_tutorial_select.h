#pragma once

#include "engine/ui/DropDown.h"
#include "game/data/Enums.h"
#include "game/ui/ui_base.h"

namespace velmora {

struct TutorialData;

/// Writes the saved progress of any tutorial, and then asks for a restart.
class ui_admin_tutorial_select : public ui_base {
public:
    UI_CONTROLS(code_obj_select_tutorial, code_obj_tutorial_state);
    UI_BUTTONS(code_btn_ok, code_btn_cancel, code_btn_close);

    void Init(const UIWindowInfo&) override { InitDropdown(); }

private:
    void InitDropdown();
    void OnDropdownTutorialChanged(int index);
    void RefreshSelectOption();

    Handle<DropDown> dropdownTutorial;
    Handle<DropDown> dropdownTutorialProgress;
    const TutorialData* selectedTutorial = nullptr;
    /// Each tutorial offers just one, so there is no choice to follow.
    TutorialProgressType selectedProgressType{};
};

} // namespace velmora
