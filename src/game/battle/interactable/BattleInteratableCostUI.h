#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// The price above a paid object: white while the gold suffices, red while it does not.
class BattleInteratableCostUI {
public:
    BattleInteratableCostUI(ObjectHandle label, float price);

    void ShowAffordable(bool isAffordable);
    void Destroy() { engine::Destroy(label_); }

private:
    ObjectHandle label_;
    ObjectHandle white_;
    ObjectHandle red_;
};

} // namespace velmora
