/*
 * Plays one named child of the effects object at a time. The timer runs on unscaled time, so a
 * slowed or paused game still finishes a fade, and the child is switched off when its time is up.
 */
#include "game/screens/randombox/ScreenEffectWindow.h"

#include "engine/animation/Animator.h"

namespace velmora {

void ScreenEffectWindow::StartEffect(std::string_view name, float duration) {
    if (name.empty())
        return;
    const ObjectHandle effect = code_obj_effect->Find(name);
    if (!effect) {
        Log::Error("effectNotFound!: {}", name);
        return;
    }
    effect->SetActive(true);
    currentEffect_ = effect;
    effectTimer_ = 0;
    // A zero or negative duration counts as one second, which avoids a division by zero. A
    // duration of 0.3 gives a speed of about 3.33, so the animation and the timer end together.
    effectPlayLength_ = duration > 0 ? duration : 1;
    effect->GetComponent<Animator>()->speed = 1 / effectPlayLength_;
}

void ScreenEffectWindow::HideEffects() const {
    for (const ObjectHandle& effect : code_obj_effect->Children())
        effect->SetActive(false);
}

void ScreenEffectWindow::OnUpdate() {
    if (!currentEffect_)
        return;
    effectTimer_ += Time::UnscaledDelta();
    if (effectTimer_ >= effectPlayLength_)
        std::exchange(currentEffect_, {})->SetActive(false);
}

void ScreenEffectWindow::OnClosed() {
    if (const Action action = onClose)
        action();
    ui_base::OnClosed();
}

} // namespace velmora
