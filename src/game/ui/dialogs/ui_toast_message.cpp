/*
 * Runs a message through full display and then a fade, and closes it at the end. SetShowDuration
 * rewinds both timers and restores full opacity, even in mid-fade.
 */
#include "game/ui/dialogs/ui_toast_message.h"

#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "game/utility/Actions.h"

namespace velmora {

ENGINE_COMPONENT(ui_toast_message);

void ui_toast_message::SetShowDuration(float seconds) {
    showDuration_ = seconds;
    showTimer_ = 0;
    fadeTimer_ = 0;
    SetAlpha(1);
}

void ui_toast_message::OnUpdate() {
    showTimer_ += Time::UnscaledDelta();
    if (showTimer_ <= showDuration_)
        return;
    fadeTimer_ += Time::Delta();
    // With a fade of 0.5 seconds, 0.25 seconds in gives an alpha of 0.5.
    SetAlpha(Clamp01(1 - fadeTimer_ / fadeDuration_));
    if (fadeTimer_ <= fadeDuration_)
        return;
    Close();
    RunIfSet(onClose);
}

void ui_toast_message::SetAlpha(float alpha) const {
    Owner().GetOrAddComponent<CanvasGroup>()->alpha = alpha;
}

} // namespace velmora
