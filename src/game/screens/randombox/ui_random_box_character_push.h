#pragma once

#include "game/ui/ui_base.h"

namespace velmora {

/// Asks the player to squeeze the dough cat. It takes the place of the back blocker, and leaves one behind.
class ui_random_box_character_push : public ui_base {
public:
    UI_BUTTONS(code_btn_touch);

    void Init(const UIWindowInfo& info) override;
};

} // namespace velmora
