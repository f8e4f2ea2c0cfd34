#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// Tells its listeners of clicks on its object's graphics and on those below them.
class Button final : public Control, public ClickHandler {
public:
    Event<> onClick;

    void OnClick(const PointerEvent&) override;
};

} // namespace engine
