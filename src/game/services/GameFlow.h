#pragma once

#include "game/utility/Prelude.h"

/// What windows ask of start-up and of the title scene. Defined in src/app.
namespace velmora::GameFlow {

/// Brings up the game and battle managers after a login, then calls `finalAction`.
void StartGame(Action finalAction = {});
/// The same for a caller that runs the routine itself.
Routine StartGameRoutine(Action finalAction = {});
bool IsStartWithTitleScene();
/// Removes the title picture two frames from now.
void DestroyTitleObject();

} // namespace velmora::GameFlow
