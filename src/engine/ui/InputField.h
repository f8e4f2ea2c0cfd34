#pragma once

#include "engine/core/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace engine {

/// One line of text that the player types. A press gives it the keyboard, and a press elsewhere takes it away.
class InputField final : public Control {
public:
    Handle<Text> label;
    /// Shown while the field is empty.
    ObjectHandle placeholder;
    /// A child of the label.
    ObjectHandle caret;
    /// In characters; 0 for no limit.
    int characterLimit = 0;
    /// Shows a dot for each character.
    bool masked = false;
    Event<const std::string&> onValueChanged;
    /// The Enter key.
    Event<const std::string&> onSubmit;

    ENGINE_DERIVED_FIELDS(Control, value_, label, placeholder, caret, characterLimit, masked);

    /// The field that has the keyboard, if any.
    static Handle<InputField> Focused() { return focused_; }

    const std::string& Value() const { return value_; }
    /// Drops control characters and what is over the limit. Tells the listeners when that is a change, unless
    /// asked not to.
    void SetValue(std::string_view value, bool notify = true);
    void Focus();
    bool IsFocused() const { return focused_ == this; }

    void OnEnable() override { Show(); }
    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    /// Replaces `removed` characters from `at` on, and leaves the caret after the new ones.
    void Edit(size_t at, size_t removed, std::string_view inserted, bool notify = true);
    void PressKey(Key key);
    void Show();

    static inline Handle<InputField> focused_;

    std::string value_;
    size_t caretIndex_ = 0;
    float blinkTime_ = 0;
    int64_t focusFrame_ = -1;
};

} // namespace engine
