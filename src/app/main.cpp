/*
 * Reads the command line, then builds the application and returns the exit status of its run.
 * CLI11_PARSE returns from main by itself for --help, --version and wrong arguments, so none of
 * these opens a window. A standard exception from start-up or the run ends as a line on stderr and
 * a failure status.
 */
#include "app/Application.h"
#include "engine/platform/System.h"
#include "game/data/GameConfigData.h"
#include "game/utility/BuildInfo.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    using namespace velmora;

    std::string dataFolder = System::DefaultDataFolder("velmora");
    CLI::App arguments("Velmora: steer a squad of cats through waves of monsters.");
    arguments.add_option("--data-dir", dataFolder, "Where the player's files live")
        ->type_name("DIR")
        ->capture_default_str();
    bool developer = false;
    // The flag is refused unless --data-dir is given too.
    arguments.add_flag("--developer", developer, "Offers the developer panel")->needs("--data-dir");
    arguments.set_version_flag("--version", std::string(kAppVersion));
    CLI11_PARSE(arguments, argc, argv);

    try {
        Application game({.dataFolder = dataFolder, .display = Display::Window});
        GameConfigData::Instance().isDeveloper = developer;
        // What the engine warns of as it starts concerns the player; the game's own warnings are for its makers.
        Log::SetPrintedLevel(developer ? LogLevel::Warning : LogLevel::Error);
        return game.Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
