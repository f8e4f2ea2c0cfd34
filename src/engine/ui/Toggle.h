#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A switch that a click turns over. It shows one of two objects; either may be missing.
class Toggle final : public Control, public ClickHandler {
public:
    ObjectHandle whenOn;
    ObjectHandle whenOff;
    Event<bool> onValueChanged;

    ENGINE_DERIVED_FIELDS(Control, isOn_, whenOn, whenOff);

    bool IsOn() const { return isOn_; }
    /// Tells the listeners when that is a change, unless asked not to.
    void SetOn(bool isOn, bool notify = true);

    void OnEnable() override { SetOn(isOn_); }
    void OnClick(const PointerEvent&) override;

private:
    bool isOn_ = false;
};

} // namespace engine
