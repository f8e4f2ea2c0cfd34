#pragma once

#include "game/battle/BattleFwd.h"
#include "game/utility/Prelude.h"

namespace engine {
struct Sprite;
}

// What the windows around a battle have in common.

namespace velmora {

class ui_base;

/// The head of a hero or a boss.
std::shared_ptr<Sprite> Portrait(std::string_view unitId);

/// Lets the battle go on, unless a window other than `leaving` still waits for the player.
void ResumeUnlessHeld(Battle& battle, const ui_base* leaving = nullptr);

/// Plays the music at a share of the player's setting.
void ScaleMusicVolume(float share);

} // namespace velmora
