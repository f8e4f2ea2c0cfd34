#pragma once

#include "game/ui/dialogs/ConfirmDialog.h"

namespace velmora {

/// Asks for two lines of text. Tab leads from the first field to the second, and submitting either is the same as OK.
class ui_popup_input2 : public ConfirmDialog {
public:
    using ConfirmAction = std::function<void(const std::string&, const std::string&)>;

    UI_CONTROLS(code_text_message, code_inputfield_param, code_inputfield_param2);

    void Init(const UIWindowInfo& info) override;
    void OnUpdate() override;
    void SetPopupTexts(const std::string& title, const std::string& message, const std::string& text,
                       const std::string& text2) const;
    void SetConfirmAction(ConfirmAction onConfirm);

private:
    Text& Message() const override { return *code_text_message; }
};

} // namespace velmora
