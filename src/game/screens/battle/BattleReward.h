#pragma once

#include "game/battle/BattleFwd.h"
#include "game/record/Packet_Reward.h"

namespace velmora {

/// What a battle pays the current player: its stage's rewards for a victory, a share of them by the waves reached
/// for a defeat in an arena, and in any case what was picked up on the way.
Packet_Reward BattleReward(const Battle& battle, bool isWin);

} // namespace velmora
