#pragma once

#include "game/screens/lobby/ui_main.h"
#include "game/ui/UIPanel.h"

namespace velmora {

/// The lobby's shop tab, whose tab button is hidden. Of its stages only the practice stage can be played.
class UIMainShopBreak : public UIPanel<ui_main> {
public:
    UI_CONTROLS(code_btn_expedition_stage, code_btn_challenge_stage, code_btn_bot_stage);
    UI_BUTTONS(code_btn_practice_stage);

    using UIPanel::UIPanel;

    void OnActive() {}
    void OnInActive() {}
};

} // namespace velmora
