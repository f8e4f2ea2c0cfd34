/*
 * Wires a one-field prompt onto ConfirmDialog: submitting the field runs the OK handler, which
 * passes the field's text to the caller's action.
 */
#include "game/ui/dialogs/ui_popup_input.h"

#include "engine/scene/Templates.h"
#include "engine/ui/InputField.h"

namespace velmora {

ENGINE_COMPONENT(ui_popup_input);

void ui_popup_input::Init(const UIWindowInfo&) {
    code_inputfield_param->onSubmit.Add([this](const std::string&) { OnClick_code_btn_ok(); });
}

void ui_popup_input::SetPopupTexts(const std::string& title, const std::string& message,
                                   const std::string& text) const {
    SetTexts(title, message);
    code_inputfield_param->SetValue(text);
}

void ui_popup_input::SetConfirmAction(ConfirmAction onConfirm) {
    // The field is read when OK runs, so the action gets the text as edited; an empty action is
    // skipped.
    SetOk([this, onConfirm] {
        if (onConfirm)
            onConfirm(code_inputfield_param->Value());
    });
}

} // namespace velmora
