#pragma once

#include "game/ui/dialogs/ConfirmDialog.h"

namespace velmora {

/// Asks for one line of text. Submitting the field is the same as OK.
class ui_popup_input : public ConfirmDialog {
public:
    using ConfirmAction = std::function<void(const std::string&)>;

    UI_CONTROLS(code_text_message, code_inputfield_param);

    void Init(const UIWindowInfo& info) override;
    void SetPopupTexts(const std::string& title, const std::string& message, const std::string& text) const;
    void SetConfirmAction(ConfirmAction onConfirm);

private:
    Text& Message() const override { return *code_text_message; }
};

} // namespace velmora
