/*
 * Edits one line of text with the keyboard. Typing, Backspace, Delete and SetValue go through
 * Edit, which filters, stores, shows and then reports the new value. The static focused_ lets one
 * field at a time have the keyboard, and OnUpdate reads input only while that is this one.
 * Positions count decoded characters, not bytes, so the UTF-8 value is decoded before it is
 * changed.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Utf8.h"

namespace engine {

ENGINE_COMPONENT(InputField);

void InputField::SetValue(std::string_view value, bool notify) {
    Edit(0, std::u32string::npos, value, notify);
}

void InputField::Focus() {
    focused_ = this;
    caretIndex_ = DecodeUtf8(value_).size();
    blinkTime_ = 0;
    focusFrame_ = Time::FrameCount();
}

void InputField::OnUpdate() {
    // The press or the key that gave it the keyboard is not meant for it again.
    if (IsFocused() && Time::FrameCount() != focusFrame_) {
        // A press on this field has already called Focus in this frame and doesn't get here, so
        // this one was elsewhere.
        if (Input::MousePressed() || !interactable)
            focused_ = {};
        if (IsFocused() && !Input::TypedText().empty())
            Edit(caretIndex_, 0, Input::TypedText());
        // Focus is checked for each key, since Enter, Escape or a listener may have given it up.
        for (const Key key : Input::PressedKeys())
            if (IsFocused())
                PressKey(key);
    }
    // Unscaled, so the caret blinks on whatever the game's time scale is.
    blinkTime_ += Time::UnscaledDelta();
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    if (IsFocused())
        focused_ = {};
}

void InputField::OnPointerDown(const PointerEvent&) {
    if (interactable)
        Focus();
}

void InputField::Edit(size_t at, size_t removed, std::string_view inserted, bool notify) {
    std::u32string characters = DecodeUtf8(value_);
    characters.erase(at, removed);
    std::u32string added = DecodeUtf8(inserted);
    std::erase_if(added, [](char32_t code) { return code < U' ' || code == U'\x7F'; });
    // With a limit of 8 and 6 characters kept, 2 of 5 new ones go in. The inner minimum stops the
    // subtraction from wrapping when the text is over the limit already.
    if (const auto limit = static_cast<size_t>(characterLimit); characterLimit > 0)
        added = added.substr(0, limit - std::min(limit, characters.size()));
    characters.insert(at, added);
    caretIndex_ = at + added.size();
    blinkTime_ = 0;

    // Listeners get a copy, since they may set the value again.
    const std::string edited = EncodeUtf8(characters);
    // The value is stored before anyone is told, so listeners that read it see the new one.
    const bool changed = std::exchange(value_, edited) != edited;
    Show();
    if (changed && notify)
        onValueChanged.Invoke(edited);
}

void InputField::PressKey(Key key) {
    const size_t length = DecodeUtf8(value_).size();
    blinkTime_ = 0;
    switch (key) {
    case Key::Backspace:
        if (caretIndex_ > 0)
            Edit(caretIndex_ - 1, 1, "");
        break;
    // At the end of the text this removes nothing, and no change is reported.
    case Key::Delete: Edit(caretIndex_, 1, ""); break;
    // Subtracts 0 or 1, so the unsigned index can't wrap below 0.
    case Key::Left: caretIndex_ -= caretIndex_ > 0; break;
    case Key::Right: caretIndex_ += caretIndex_ < length; break;
    case Key::Home: caretIndex_ = 0; break;
    case Key::End: caretIndex_ = length; break;
    case Key::Escape: focused_ = {}; break;
    case Key::Enter:
        // Given up before the listeners run, so that one of them may focus a field and have it
        // last.
        focused_ = {};
        onSubmit.Invoke(std::string(value_));
        break;
    case Key::Tab: break;
    }
}

void InputField::Show() {
    if (placeholder)
        placeholder->SetActive(value_.empty());
    if (!label)
        return;
    label->richText = false;
    // One dot for each character keeps the caret's index valid in the masked text as well.
    label->text = masked ? EncodeUtf8(std::u32string(DecodeUtf8(value_).size(), U'●')) : value_;
    if (caret) {
        // Lit for the first 0.6 of each second. Keys and edits reset the time, so the caret shows
        // while it is being moved.
        caret->SetActive(IsFocused() && Repeat(blinkTime_, 1) < 0.6f);
        if (caret->IsActive())
            caret->SetLocalPosition({label->CaretX(caretIndex_), caret->LocalPosition().y, 0});
    }
}

} // namespace engine
