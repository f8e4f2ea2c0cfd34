#pragma once

#include "engine/Engine.h"
#include "game/utility/Prelude.h"

namespace velmora {

/// One run of the game, from its title scene on. Whoever makes it runs its frames.
class Application : public Engine {
public:
    explicit Application(EngineOptions options);

    /// Builds the tables anew, trying twice. False, having given up, when both fail.
    static bool BuildTables();
    /// Tells the player that the game cannot start, and has the program quit with a failure.
    static void GiveUp();
};

} // namespace velmora
