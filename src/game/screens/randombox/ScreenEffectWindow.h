#pragma once

#include "game/ui/ui_base.h"

namespace velmora {

/// A window of the draw that fades in and out through screen effects: the animated children of `code_obj_effect`.
class ScreenEffectWindow : public ui_base {
public:
    UI_CONTROLS(code_obj_effect);

    Action onClose;

    void OnUpdate() override;
    void OnClosed() override;

protected:
    static constexpr float kFadeSeconds = 0.3f;

    /// Plays the child of that name, whose animation is one second long, over `duration` seconds.
    void StartEffect(std::string_view name, float duration);
    void HideEffects() const;

private:
    ObjectHandle currentEffect_;
    float effectTimer_ = 0;
    float effectPlayLength_ = 1;
};

} // namespace velmora
