/*
 * Fills in a dialog's texts and actions and sends each answer, from a button or the back key,
 * through Answer. The setup method also decides what the back key means: Cancel where there are
 * two buttons, OK where Cancel is hidden.
 */
#include "game/ui/dialogs/ConfirmDialog.h"

#include "game/services/ResourceManager.h"

namespace velmora {

void ConfirmDialog::SetOkCancel(const std::string& title, const std::string& text, Action onOk, Action onCanceled) {
    SetTexts(title, text);
    SetOk(std::move(onOk));
    SetCancel(std::move(onCanceled));
    onBackKey = [this] { OnClick_code_btn_cancel(); };
}

void ConfirmDialog::SetOk(const std::string& title, const std::string& text, Action onOk) {
    SetTexts(title, text);
    SetOk(std::move(onOk));
    onBackKey = [this] { OnClick_code_btn_ok(); };
    code_btn_cancel->Owner().SetActive(false);
}

void ConfirmDialog::MarkDestructive() const {
    code_btn_ok->Owner().GetComponent<Image>()->sprite =
        ResourceManager::GetSpriteFromResourceFolder("UI/Skin/button_red");
}

void ConfirmDialog::SetTexts(const std::string& title, const std::string& text) const {
    code_text_title->text = title;
    // The derived dialog supplies the text control for the message.
    Message().text = text;
}

void ConfirmDialog::OnClick_code_btn_ok() {
    Answer(onOk_);
}

void ConfirmDialog::OnClick_code_btn_cancel() {
    Answer(onCancel_);
}

// Takes the action by value, so it stays alive while it runs even if it sets new actions on this
// dialog. The dialog closes only after the action has returned.
void ConfirmDialog::Answer(Action action) {
    // An action that fails must not leave the player behind a dialog that never closes.
    if (action)
        Guarded(action);
    Close();
}

} // namespace velmora
