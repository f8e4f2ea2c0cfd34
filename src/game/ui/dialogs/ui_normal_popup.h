#pragma once

#include "game/ui/dialogs/ConfirmDialog.h"

namespace velmora {

/// The everyday question or notice. A link in its text opens in the system's browser.
class ui_normal_popup : public ConfirmDialog {
public:
    UI_CONTROLS(code_text_dsc);

    void OnUpdate() override;

private:
    Text& Message() const override { return *code_text_dsc; }
};

} // namespace velmora
