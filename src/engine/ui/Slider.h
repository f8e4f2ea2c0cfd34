#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A value from 0 to 1, shown by the fill amount of an image and by a knob that travels across its own parent.
/// Either may be missing. One that is not interactable is a progress bar.
class Slider final : public Control, public DragHandler {
public:
    Handle<Image> fill;
    Handle<Rectangle> knob;
    Event<float> onValueChanged;

    ENGINE_DERIVED_FIELDS(Control, value_, fill, knob);

    float Value() const { return value_; }
    /// Clamps the value, and takes NaN as 0. Tells the listeners when that is a change, unless asked not to.
    void SetValue(float value, bool notify = true);

    void OnEnable() override { SetValue(value_, false); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    float value_ = 0;
};

} // namespace engine
