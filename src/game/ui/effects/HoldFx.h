#pragma once

#include "game/ui/ControlSet.h"

namespace velmora {

/// Marks whether what the player is holding may be dropped here.
class HoldFx : public Component, public ControlSet {
public:
    UI_CONTROLS(code_obj_green, code_obj_red);

    void OnCreate() override { BindControls(Object(), {}); }
    void ShowDropFx(bool canDrop) const;
};

} // namespace velmora
