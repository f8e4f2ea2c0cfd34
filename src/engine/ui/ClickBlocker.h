#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// Keeps clicks on its object from reaching a button above it: a panel on a backdrop that closes its window.
class ClickBlocker final : public Component, public ClickHandler {
public:
    void OnClick(const PointerEvent&) override {}
};

} // namespace engine
