#pragma once

#include "game/ui/ui_base.h"

namespace velmora {

/// Every unit of the table that has a face, as a grid of them; a tap reports the unit's id.
class ui_hero_select : public ui_base {
public:
    UI_CONTROLS(code_icon_hero, code_obj_hero_group);
    UI_BUTTONS(code_btn_close);

    std::function<void(const std::string&)> onClick;

    void Init(const UIWindowInfo&) override { InitHeroes(); }

private:
    void InitHeroes();
};

} // namespace velmora
