#pragma once

#include "game/screens/lobby/ui_main.h"
#include "game/ui/UIPanel.h"

namespace velmora {

// PENDING: the random-box tab.
class UIMainRandomBoxBreak : public UIPanel<ui_main> {
public:
    using UIPanel::UIPanel;

    void OnActive() {}
    void OnInActive() {}
};

} // namespace velmora
