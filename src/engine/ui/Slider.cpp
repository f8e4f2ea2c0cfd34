/*
 * Keeps a value between 0 and 1 and mirrors it in the image and the knob before any listener hears
 * of it.
 */
#include "engine/ui/Slider.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"

namespace engine {

ENGINE_COMPONENT(Slider);

void Slider::SetValue(float value, bool notify) {
    // Compared after clamping, so 1.5 set over a value of 1 is no change.
    const bool changed = std::exchange(value_, Clamp01(value)) != Clamp01(value);
    if (fill)
        fill->fillAmount = value_;
    if (knob)
        knob->SetAnchors({value_, knob->AnchorMin().y}, {value_, knob->AnchorMax().y});
    if (changed && notify)
        onValueChanged.Invoke(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable)
        return;
    // Without a knob, the slider's own rectangle is the track.
    const Rectangle& track = Require(Rectangle::On(knob ? *knob->Owner().Parent() : Owner()));
    if (const std::optional<Vec2> point = track.ScreenToLocal(event.position))
        SetValue(InverseLerp(track.LocalArea().min.x, track.LocalArea().max.x, point->x));
}

} // namespace engine
