#pragma once

#include "game/battle/BattleFwd.h"

namespace velmora {

/// What crowd control does to a unit at the moment. The running battle actions set it anew every frame.
struct UnitStateInfo {
    void Reset() { *this = {}; }

    bool stunAni = false;
    bool cantAttack = false;
    bool cantSkill = false;
    bool cantMove = false;
    bool isForceMoving = false;
    bool exile = false;
    bool stun = false;
    bool silence = false;
    bool blind = false;
    bool sleep = false;
    Handle<Unit> tauntUnitBase;
};

} // namespace velmora
