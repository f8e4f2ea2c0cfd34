#pragma once

#include "game/ui/ui_base.h"

namespace velmora {

/// Redeems a code of the coupon table, typed exactly, once for each account. No server takes part.
class ui_coupon_popup : public ui_base {
public:
    UI_CONTROLS(code_inputfield_coupon, code_text_free_change_dsc);
    UI_BUTTONS(code_upbtn_ok, code_btn_cancel);

    void Init(const UIWindowInfo& info) override;
};

} // namespace velmora
