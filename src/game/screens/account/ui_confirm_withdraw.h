#pragma once

#include "game/ui/ui_base.h"

namespace velmora {

/// Deletes the account's record from the device and quits, once its button has counted down the confirming taps.
class ui_confirm_withdraw : public ui_base {
public:
    UI_CONTROLS(code_text_message, code_text_withdraw);
    UI_BUTTONS(code_btn_ok, code_btn_cancel);

    /// The taps that only confirm. The one after them deletes.
    int leftCount = 3;

    void Init(const UIWindowInfo& info) override;
    void RefreshBtn();
};

} // namespace velmora
