#pragma once

#include "game/screens/lobby/ui_main.h"
#include "game/ui/UIPanel.h"

namespace velmora {

// PENDING: the shop tab.
class UIMainShopBreak : public UIPanel<ui_main> {
public:
    using UIPanel::UIPanel;

    void OnActive() {}
    void OnInActive() {}
};

} // namespace velmora
