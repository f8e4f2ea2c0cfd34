/*
 * Starts the engine under the game's name and opens the title scene. The engine base is
 * constructed first, so its resources and random source are ready when the constructor's body
 * runs. When the tables cannot be built, the player is told and the program is asked to quit.
 */
#include "app/Application.h"

#include "engine/core/Random.h"
#include "engine/platform/System.h"
#include "engine/scene/Scenes.h"
#include "game/data/DM.h"
#include "game/utility/VLRandom.h"

namespace velmora {
namespace {

constexpr char kGameName[] = "Velmora";
constexpr char kTitleSceneName[] = "title";

EngineOptions WithTitle(EngineOptions options) {
    options.title = kGameName;
    return options;
}

} // namespace

Application::Application(EngineOptions options) : Engine(WithTitle(std::move(options))) {
    if (!Scenes::Exists(kTitleSceneName))
        Fail("The game's resources are missing. They belong in the folder \"resources\" beside the program.");
    VLRandom::SetSeed(static_cast<int32_t>(Random::Bits()));
    Scenes::Load(kTitleSceneName);
}

bool Application::BuildTables() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            // Destroying first keeps a failed attempt's remains out of the next one.
            DM::Destroy();
            DM::Create();
            return true;
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
    GiveUp();
    return false;
}

void Application::GiveUp() {
    System::ShowMessage(kGameName, "The game's data is damaged and could not be read. Please install the game again.");
    System::Quit(EXIT_FAILURE);
}

} // namespace velmora
