#pragma once

#include "game/utility/DateTime.h"
#include "game/utility/DeviceLanguage.h"
#include "game/utility/TweenType.h"

namespace engine {
struct Curve;
}

/// What the utilities ask of the folders above them, which define these.
namespace velmora::UtilityLinks {

/// The server's clock, or the device's while no server time is known.
DateTime ServerUtcNow();
/// None while there is no game manager.
std::optional<float> GameDeltaTime();
/// Empty while there is no player or the player has no name.
std::string Nickname();
/// The language of the game's texts, which the player may have chosen apart from the device's.
DeviceLanguage TextLanguage();

bool DebugActionQueues();
bool DebugSimpleAnimations();
engine::Curve TweenCurve(TweenType type);

} // namespace velmora::UtilityLinks
