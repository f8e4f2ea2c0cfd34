#pragma once

#include "game/ui/dialogs/ConfirmDialog.h"

namespace velmora {

/// Tells of a failed connection. It can come up at any moment, so it lifts the input lock while it is open.
class ui_confirm_network_failed : public ConfirmDialog {
public:
    UI_CONTROLS(code_text_message);

    void Init(const UIWindowInfo& info) override;
    /// For a copy that stands in a scene, outside the window manager.
    void Init() { BindControls(Object(), {}); }
    void OnClosed() override;

private:
    Text& Message() const override { return *code_text_message; }

    bool holdsInputLock_ = false;
};

} // namespace velmora
