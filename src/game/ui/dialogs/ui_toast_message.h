#pragma once

#include "game/ui/ui_base.h"

namespace velmora {

/// A passing message that lets touches through. It stays for real seconds but fades in game time, so it remains
/// while the game is paused.
class ui_toast_message : public ui_base {
public:
    UI_CONTROLS(code_text_information);

    Action onClose;

    void OnUpdate() override;
    void SetText(const std::string& text) const { code_text_information->text = text; }
    /// Also starts the message over.
    void SetShowDuration(float seconds);
    void SetFadeDuration(float seconds) { fadeDuration_ = seconds > 0 ? seconds : 0.01f; }

private:
    void SetAlpha(float alpha) const;

    float showDuration_ = 3;
    float fadeDuration_ = 0.5f;
    float showTimer_ = 0;
    float fadeTimer_ = 0;
};

} // namespace velmora
