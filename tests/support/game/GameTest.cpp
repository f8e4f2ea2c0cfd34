/*
 * Starts the game, and starts it again with the clock carried over.
 */
#include "support/game/GameTest.h"

#include "engine/core/Clock.h"

namespace velmora {

void GameTest::Launch() {
    if (game)
        options.clock = Clock::UtcTicks();
    game.emplace(options);
}

void GameTest::Restart() {
    Launch();
    game->WaitForLobby();
}

} // namespace velmora
