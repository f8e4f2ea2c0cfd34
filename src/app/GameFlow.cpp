/*
 * Passes the flow calls of game/services on to the initializer and the title loader; starting the
 * game needs a living GameInitializer, on which the routine then runs.
 */
#include "game/services/GameFlow.h"

#include "app/GameInitializer.h"
#include "app/MainSceneLoader.h"

namespace velmora {

void GameFlow::StartGame(Action finalAction) {
    GameInitializer::Instance->StartRoutine(StartGameRoutine(std::move(finalAction)));
}

Routine GameFlow::StartGameRoutine(Action finalAction) {
    return GameInitializer::Instance->StartGame(std::move(finalAction));
}

bool GameFlow::IsStartWithTitleScene() {
    return MainSceneLoader::IsStartWithTitleScene();
}

void GameFlow::DestroyTitleObject() {
    MainSceneLoader::DestroyTitleObject();
}

} // namespace velmora
