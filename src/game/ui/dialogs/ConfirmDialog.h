#pragma once

#include "game/ui/ui_base.h"

namespace velmora {

/// What the dialogs with OK and Cancel share: a button runs its action, if it has one, and closes the dialog.
class ConfirmDialog : public ui_base {
public:
    UI_CONTROLS(code_text_title, code_text_ok, code_text_cancel);
    UI_BUTTONS(code_btn_ok, code_btn_cancel);

    void SetOkCancel(const std::string& title, const std::string& text, Action onOk, Action onCanceled);
    /// Hides Cancel.
    void SetOk(const std::string& title, const std::string& text, Action onOk);
    void SetOk(Action onOk) { onOk_ = std::move(onOk); }
    void SetCancel(Action onCanceled) { onCancel_ = std::move(onCanceled); }
    void SetOkText(const std::string& text) const { code_text_ok->text = text; }
    void SetCancelText(const std::string& text) const { code_text_cancel->text = text; }
    /// For an OK that destroys something: turns it red.
    void MarkDestructive() const;

protected:
    virtual Text& Message() const = 0;
    void SetTexts(const std::string& title, const std::string& text) const;

private:
    void Answer(Action action);

    Action onOk_;
    Action onCancel_;
};

} // namespace velmora
