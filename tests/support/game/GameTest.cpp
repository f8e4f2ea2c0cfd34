#include "support/game/GameTest.h"

#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"

namespace velmora {

void GameTest::Launch() {
    if (game)
        options.clock = Clock::UtcTicks();
    game.emplace(options);
}

void GameTest::Restart() {
    Launch();
    game->WaitFor("ui_main");
    game->WaitUntil([] { return !Scenes::FindObject("title_obj") && !ScreenReader::IsOpen("ui_loading"); });
}

} // namespace velmora
