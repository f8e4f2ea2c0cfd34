#pragma once

#include "game/screens/hero/UISkillCardTemplate.h"

namespace velmora {

struct Packet_Unit;

/// Lists the cards that a hero can be offered in battle.
class ui_skill_info : public ui_base {
public:
    UI_CONTROLS(code_obj_skill_card_template);
    UI_BUTTONS(code_btn_close);

    std::vector<std::shared_ptr<UISkillCardTemplate>> selectCardTemplateList;

    void SetUnit(const Packet_Unit& hero);
};

} // namespace velmora
