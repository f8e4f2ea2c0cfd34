#pragma once

#include "game/utility/Prelude.h"

namespace engine {
struct Material;
}

namespace velmora {

/// The marks on the ground around the squad: how far it sees, whether it walks or fights, and how near
/// its standing abilities are.
class ControlGroupFx {
public:
    explicit ControlGroupFx(ObjectHandle obj);

    void ShowFx(bool isMoving);
    void ShowBuffArea(bool isOn);
    void UpdateBuffArea(float value);

    ObjectHandle gameObject;
    ObjectHandle code_obj_range_circle;
    ObjectHandle code_obj_attack;
    ObjectHandle code_obj_moving;
    ObjectHandle code_obj_buffArea;

private:
    std::vector<std::shared_ptr<Material>> mats_;
};

} // namespace velmora
