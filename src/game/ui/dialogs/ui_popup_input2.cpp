/*
 * Extends the confirm dialog with two fields that share one OK handler. Whichever field is
 * submitted, the action set by SetConfirmAction receives both texts, first field first.
 */
#include "game/ui/dialogs/ui_popup_input2.h"

#include "engine/core/Input.h"
#include "engine/scene/Templates.h"
#include "engine/ui/InputField.h"

namespace velmora {

ENGINE_COMPONENT(ui_popup_input2);

void ui_popup_input2::Init(const UIWindowInfo&) {
    for (const Handle<InputField>& field : {code_inputfield_param, code_inputfield_param2})
        field->onSubmit.Add([this](const std::string&) { OnClick_code_btn_ok(); });
}

// Tab leads one way only: with the second field focused, this does nothing.
void ui_popup_input2::OnUpdate() {
    if (code_inputfield_param->IsFocused() && std::ranges::count(Input::PressedKeys(), Key::Tab) > 0)
        code_inputfield_param2->Focus();
}

void ui_popup_input2::SetPopupTexts(const std::string& title, const std::string& message, const std::string& text,
                                    const std::string& text2) const {
    SetTexts(title, message);
    code_inputfield_param->SetValue(text);
    code_inputfield_param2->SetValue(text2);
}

void ui_popup_input2::SetConfirmAction(ConfirmAction onConfirm) {
    // Both values are read when OK runs, so edits made after SetPopupTexts reach the action.
    SetOk([this, onConfirm] {
        if (onConfirm)
            onConfirm(code_inputfield_param->Value(), code_inputfield_param2->Value());
    });
}

} // namespace velmora
